/*
 * Pairs a port with a status; equality needs both, so a status change alone makes two path lists
 * differ.
 */
#include "VeloraArrayPhysicalPath.h"

#include <utility>

VeloraArrayPhysicalPath::VeloraArrayPhysicalPath(std::string port, int status)
    : _port(std::move(port)), _status(status) {}

bool VeloraArrayPhysicalPath::operator==(const VeloraArrayPhysicalPath& other) const {
  return _port == other._port && _status == other._status;
}
