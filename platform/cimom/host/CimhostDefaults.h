// cimhost's defaults when neither an option nor the environment gives one.
// The build defines both (see CMakeLists.txt); these fallbacks are relative.
#pragma once

#ifndef CIMHOST_DEFAULT_REGISTRATION
#define CIMHOST_DEFAULT_REGISTRATION "registration/providers.reg"
#endif
#ifndef CIMHOST_DEFAULT_LIBDIR
#define CIMHOST_DEFAULT_LIBDIR "lib"
#endif
