// Instances of association ends that the collection does not hold.
//
// An end served by another provider (the host computer system) is fetched with the broker's
// getInstance up-call; when that is not possible, an instance is made on the end's path with
// its keys as properties. The broker belongs to the CIMOM; the instances belong to the
// request (up-call) or to the caller (made here).
#pragma once

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"

#include <string>

namespace ZEL {
namespace detail {

// The CIMOM's instance at `path`, or a null handle when the broker has no getInstance, the
// up-call fails or answers nothing; `failure` then tells why.
CmpiCpp::CmpiInstance instanceFromBroker(const CmpiCpp::CmpiBroker& broker,
                                         const CmpiCpp::CmpiContext& ctx,
                                         const CmpiCpp::CmpiObjectPath& path,
                                         const char** properties, std::string& failure);

// An instance on `path` whose properties are the path's keys (strings, references, booleans
// and the unsigned and 32-bit signed integers; keys of other types are left out).
CmpiCpp::CmpiInstance instanceOfKeys(const CmpiCpp::CmpiBroker& broker,
                                     const CmpiCpp::CmpiObjectPath& path);

}  // namespace detail
}  // namespace ZEL
