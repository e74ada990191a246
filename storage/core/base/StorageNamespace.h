// The CIM namespace of every storage class: the provider's namespace, in which
// the storage library publishes its instances and the alerts name their
// elements. The one definition of the text; the core's PROVIDER_NAMESPACE is
// made from it. A constant, safe from any thread.
#pragma once

namespace ZEL {

inline constexpr char kStorageNamespace[] = "root/nvt";

}  // namespace ZEL
