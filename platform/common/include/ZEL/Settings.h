// The configuration of the framework layer, read from environment variables.
//
// This is the one place that reads them, and it reads them again at every call, so a changed
// value takes effect at the next call (tests set them per case). The one exception is the host
// name: it is looked up once per request or periodic run (see RequestScope) and kept for the
// rest of it, so a changed name takes effect at the next request (outside any request, at the
// next call). Nothing else is cached except the memory of which bad values were already
// warned about.
//
//   variable                    default      meaning
//   ZEL_STATE_DIR               /etc/cim/    directory of the persistent stores
//   ZEL_HEARTBEAT_INDICATIONS   on           providers send heartbeat alerts
//   ZEL_PERFMON                 off          the performance monitor times each request
//   ZEL_TEST_INDICATIONS        off          the base server sends its test alert every run
//   ZEL_HOSTNAME                (unset)      host name to report instead of gethostname()
//   ZEL_INDICATION_DB           (unset)      indication database file replacing the built-in
//
// An empty value counts as unset. Switches accept 1/true/yes/on and 0/false/no/off in any
// letter case; any other value gives the default, with one warning per distinct bad value on
// the log source "ZELCommon".
#pragma once

#include <string>

namespace ZEL {
namespace settings {

std::string stateDirectory();
bool heartbeatIndicationsEnabled();
bool perfmonEnabled();
bool testIndicationsEnabled();

// The ZEL_HOSTNAME override, else gethostname(), else "localhost"; once per request.
std::string hostName();

// The path named by ZEL_INDICATION_DB, or "" when the built-in database is to be used.
std::string indicationDatabaseFile();

}  // namespace settings
}  // namespace ZEL
