// CreationCallback: how a decorator builds the provider it wraps.
//
// The frame hands each decorator one of these. The decorator calls it once, inside its own
// constructor, with its own copy of the broker handle and the logger it was given. The
// callback returns the new object's CmpiProvider base (made with new; the decorator takes
// ownership) or null when it could not build one. It may also throw; the exception leaves
// the decorator's constructor unchanged.
#pragma once

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiProvider.h"

class Logger;

namespace ZEL {

typedef CmpiCpp::CmpiProvider* (*CreationCallback)(const CmpiCpp::CmpiBroker& broker,
                                                   Logger& logger);

}  // namespace ZEL
