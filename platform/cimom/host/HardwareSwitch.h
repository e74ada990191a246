// cimom::HardwareSwitch: names the hardware description that the provider
// libraries and the object manager serve, for cimhost's --hardware option and
// its 'hardware' command.
//
// The description is named by the environment variable
// ZEL_HARDWARE_DESCRIPTION of this process; every data-access library reads it
// at each call and loads the file again when its content changed, and the
// embedded sample server stands in while it is unset. The switch checks a file
// before it names it, so that a wrong name leaves the description in force as
// it was. It changes the environment: call it only while no request runs.
#pragma once

#include <stdexcept>
#include <string>

namespace cimom {

class HardwareSwitch {
 public:
  static const char* const kVariable;  // "ZEL_HARDWARE_DESCRIPTION"

  // Why a description cannot be used; nothing was changed.
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Names `file` once it is found readable and holding a JSON document;
  // throws Error with the file name and the reason otherwise.
  static void use(const std::string& file);

  // Goes back to the embedded sample server (unsets the variable).
  static void useSample();

  // The file named now, or the empty text for the embedded sample.
  static std::string named();

 private:
  // The file's content; throws Error when it cannot be read.
  static std::string read(const std::string& file);
};

}  // namespace cimom
