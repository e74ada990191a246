// The text of cimhost --help, with the defaults compiled in.
#include "Cimhost.h"

#include "CimhostDefaults.h"

#include <string>

namespace cimom {

// Builds the whole usage text as one string and returns it, touching no stream and no state. The
// two default macros are spliced between raw string literals, so what is shown is the value fixed
// at build time, not what the environment variables hold now. The leading std::string makes each +
// a string append; literals alone could not be added. Each literal after a macro opens with the
// parenthesis that closes "(default:". Inside the literals backslashes and quotes stand as
// written, but a closing parenthesis directly followed by a double quote would end the literal
// early.
std::string Cimhost::helpText() {
  return std::string(R"(Usage: cimhost [GLOBAL OPTIONS] COMMAND [ARGUMENTS]

A small CIM object manager for trying and testing CMPI providers. It loads the
provider libraries named in a registration file as a CIMOM does (dlopen, then
the _Generic_Create_<Type>MI factory with the registered provider name, on
first need of each MI) and sends them the requests below. One process is one
object manager; 'script' runs several commands against the same one.

Global options (before the command):
  --registration FILE  the registration file
                       (default: $CIMHOST_REGISTRATION, else
                       )") +
         CIMHOST_DEFAULT_REGISTRATION + R"()
  --schema FILE        a class definition (MOF) file to check answers
                       against, in place of the registration's schema: lines;
                       repeatable, read in order (see "Class definitions")
  --libdir DIR         a directory to find provider libraries in, as
                       lib<location>.so; repeatable, searched in order
                       (default: $CIMHOST_LIBDIR, a colon-separated list, else
                       )" +
         CIMHOST_DEFAULT_LIBDIR + R"()
  --hardware FILE      the hardware description to serve: sets
                       $ZEL_HARDWARE_DESCRIPTION for this process before any
                       provider library loads; a file that cannot be read or
                       is not JSON is an error (exit 1)
  --mi-per-class       ask each library for an MI per registered class (one
                       factory call each) and, at exit, clean up only one MI
                       of each provider and MI type, with terminating true,
                       as some CIMOMs do; the default is one MI per provider
                       and MI type, each cleaned up at exit
  --format mof|json    output format (default: mof)
  --help, -h           this text

Commands:
  ein NS:CLASS         enumerate instance names
  ei NS:CLASS          enumerate instances
  gi PATH              get one instance
  ain PATH [FILTERS]   associator names
  ai PATH [FILTERS]    associators
  rin PATH [FILTERS]   reference names
  ri PATH [FILTERS]    references
      FILTERS: --assoc-class CLASS  --result-class CLASS  --role ROLE
               --result-role ROLE
      The request goes to every association provider registered in the
      path's namespace and the answers are concatenated; with --assoc-class
      only to that class's provider. For rin and ri the association class is
      given with --result-class (or --assoc-class, the same), and
      --result-role does not apply.
  cm PATH METHOD [NAME=TYPE:VALUE ...]
                       invoke a method with these in-arguments; prints the
                       return value and the out-arguments
  mi PATH NAME=TYPE:VALUE ...
                       modify an instance: sets these properties, and the
                       property list is their names
  work [N]             run N rounds (default 1) of the periodic work now and
                       print the indications delivered
  run [--seconds S]    run the periodic work on its schedule in real time,
                       printing indications as they arrive, for S seconds or
                       until interrupted (Ctrl-C)
  indications          print the indications delivered so far
  subscribe NS:CLASS [QUERY]
                       subscribe to an indication class as a CIMOM does when
                       a subscription is made: authorizeFilter, activateFilter
                       (first activation) and enableIndications on the
                       class's indication provider; QUERY defaults to
                       "SELECT * FROM CLASS"
  subscribe --all      the same for every class registered with type
                       indication, in each of its namespaces
  unsubscribe NS:CLASS [QUERY] | unsubscribe --all
                       deActivateFilter (last activation) and
                       disableIndications
  hardware FILE        switch to another hardware description between
                       commands: the provider libraries load it at their next
                       call (they compare the content), cimhost's own
                       instances at once; prints the one in force. A file
                       that cannot be read or is not JSON fails the command
                       and the description in force stays
  hardware --sample    switch back to the embedded sample server
  hardware             print the hardware description in force
  script FILE|-        run the commands in FILE (- for standard input), one a
                       line, in this one object manager, so that state carries
                       from one command to the next

Object paths:
  NAMESPACE:CLASS.KEY="value",KEY2="value"   e.g. root/test:TST_Widget.Name="alpha"
  NAMESPACE:CLASS                            a class (for ein and ei)
  Key values are "strings" with MOF escapes (\" \\ \n \t \r \xHH), true,
  false or integers. A reference key is the referenced path, quoted, with its
  own quotes escaped:
    root/test:TST_WidgetLink.Left="root/test:TST_Widget.Name=\"alpha\""
  (a quoted value that is a whole path with keys is taken as a reference).
  In a shell, put paths in single quotes: cimhost gi 'root/t:C.Name="a"'

Values (NAME=TYPE:VALUE):
  TYPE is string, boolean, uint8, uint16, uint32, uint64, sint8, sint16,
  sint32, sint64, real32, real64, datetime or ref. Integers are decimal or
  0x hex; booleans true or false; a datetime is yyyymmddhhmmss.mmmmmmsutc
  (20250101120000.000000+000) or an interval ddddddddhhmmss.mmmmmm:000; a ref
  is an object path. A VALUE in double quotes is unquoted first (MOF escapes).

Output:
  mof   instances in MOF instance syntax:
          instance of CLASS
          {
              Name = "value";
              Values = {1, 2};
          };
        strings quoted and escaped, arrays in braces, references (as paths)
        and datetimes quoted, null values NULL. Paths one a line in the syntax
        above. Method results as "TYPE NAME = VALUE;" lines, ReturnValue first,
        then the out-arguments. Periodic work as "// round N: PerformWork on
        PATH returned VALUE" lines; indications as "// indication in NS"
        followed by the instance.
  json  one JSON document per command. A path is {"namespace", "classname",
        "keys"}, an instance also has "properties"; keys and properties map
        names to {"type", "value"} (type as in MOF, "[]" for arrays;
        references as path objects, NULL as null). ein/ain/rin print an array
        of paths, ei/ai/ri an array of instances, gi one instance, cm
        {"returnValue", "outArgs"}, mi {"modified"}, work {"calls",
        "indications"}, indications an array of {"namespace", "instance"},
        subscribe {"subscribed": ["NS:CLASS", ...]}.
        'run' prints one JSON object a line as things happen: {"call": ...}
        or {"indication": ...}.

Scripts:
  One command a line, written as on the command line without "cimhost" and
  the global options. Words are split at blanks; double-quoted text is kept
  as written, quotes included, so paths need no extra quoting; single quotes
  group words and are removed. Blank lines and lines starting with # are
  skipped. Each command's output follows an echo line "> COMMAND". A failing
  line prints its error and the script goes on; the exit code is then 1.

Registration file:
  Optional schema: lines first, then one stanza per class; # starts a comment
  line.
    schema:    FILE ...        class definition files, relative to the
                               registration file's directory, read in order;
                               repeatable; only before the first stanza
    [CLASS]
    provider:  PROVIDER        the provider name given to the factories
    location:  LIBRARY         the library, found as libLIBRARY.so
    type:      instance association method indication   (any of these)
    namespace: NAMESPACE ...   repeatable
    autostart: true            optional: the class's instances describe the
                               provider's periodic work
  A malformed file is reported with its name and line number.

Class definitions:
  With class definitions (schema: lines or --schema), cimhost checks every
  answer as a stricter object manager does, and a violation fails the
  request ("error: CMPI status RC (NAME): schema check: ..." naming the class
  and the property):
    - every registered class must be declared in each of its namespaces,
      else cimhost exits 1 before any command, listing those that are not;
    - an instance: its class is declared (in its path's namespace, else the
      request's); every property it carries is declared in the class or a
      superclass, with exactly the declared type (string, datetime, a REF as
      ref, arrays as arrays; an EmbeddedInstance string may also be an
      instance; a null value of the declared type or of no type passes);
      every key property is set and not null (CMPI_RC_ERR_INVALID_CLASS,
      CMPI_RC_ERR_NO_SUCH_PROPERTY, CMPI_RC_ERR_TYPE_MISMATCH,
      CMPI_RC_ERR_FAILED);
    - a reference names a declared class (in its own namespace, else the
      request's) that is the REF class or a subclass of it;
    - an object path (ein, ain, rin): its class is declared; it has every key
      of the class with the declared type, and no other key;
    - a method call (cm, and PerformWork): the method is declared on the
      class or a superclass, else it is refused before the provider is called
      (CMPI_RC_ERR_METHOD_NOT_FOUND); the return value has the declared type;
      every out-argument is an OUT parameter of the declared type
      (CMPI_RC_ERR_INVALID_PARAMETER);
    - an indication: its class is declared and is an Indication class, its
      properties as for an instance; a violating one is refused (the
      provider's deliverIndication fails) and not printed.
  cimhost's own instances are not checked. The files are standard MOF,
  restricted to: // and /* */ comments; #pragma namespace("NS") (until the
  next one; files start in root/cimv2) and #pragma include("FILE")
  (relative to the including file); qualifier lists [Key, Association,
  Indication, Abstract, IN, OUT, EmbeddedInstance("C"), Override("P"), and
  any other, which is ignored]; Qualifier declarations (ignored);
    class NAME [: SUPERCLASS] { ... };
  with properties "TYPE NAME;", "TYPE NAME[];" (or [N]), an optional
  "= VALUE", references "CLASS REF NAME;" and methods
  "TYPE NAME([IN] TYPE P, [IN, OUT] TYPE Q[], [OUT] CLASS REF R);". TYPE is
  boolean, string, char16, datetime, uint8..uint64, sint8..sint64, real32 or
  real64. Names are case-insensitive; a class inherits its superclass's
  properties, keys and methods, and redeclares one only with Override.
  Superclasses and REF classes are looked up in the same namespace after
  every file is read. An error is reported as FILE:LINE: MESSAGE (exit 1).

Periodic work:
  The instances of each class registered with "autostart: true" give
  ProviderName, WorkerMethodNameSpace, WorkerPollInterval (uint16 seconds)
  and WorkerPollIntervalStagger (uint16 seconds). cimhost invokes PerformWork
  on the instance's path in WorkerMethodNameSpace, first after the stagger,
  then every interval ('run'), or once per round in order of stagger ('work').

Hardware description:
  The simulated hardware that the provider libraries serve (RAID controllers,
  disks, enclosures, the computer system, its firmware and management
  processor) is one JSON file named by $ZEL_HARDWARE_DESCRIPTION (or
  --hardware); while it is unset, the sample server compiled into the
  libraries is served. The libraries read the file again whenever its content
  changed, so an edit between two 'work' rounds (best: write a new file, then
  rename it over the old one) shows in the next round, with the alerts it
  causes. A file that does not parse is logged and the last good description
  stays. How to write one: platform/hardware/samples/README.md in the sources.
  To show alerts: subscribe --all, work, hardware FAULTS.json, work.

Own instances:
  cimhost answers root/cimv2:HVX_HypervisorSoftwareIdentity itself, for
  providers that ask for it, from the "hypervisor" section of the hardware
  description in force: one instance per entry of its "softwareIdentities"
  list, {"instanceId", "elementName", "lastStartTime" (a CIM datetime)}, in
  order (the sample: the running image and its "Alt Boot Bank"), refreshed
  whenever the description changes. A description without that section gives
  no instances, and the class is then unknown.

Environment:
  CIMHOST_REGISTRATION  registration file when --registration is not given
  CIMHOST_LIBDIR        library directories (colon-separated) when no --libdir
  ZEL_HARDWARE_DESCRIPTION
                        the hardware description file when no --hardware
                        (unset or empty: the embedded sample server)
  ZEL_LOG_FILE          where the log lines of the providers and of the
                        hardware description go (default: standard error)

Exit status:
  0 success; 1 a request failed (stderr: "error: CMPI status RC (NAME):
  MESSAGE") or a file could not be read; 2 a usage error.
  SIGINT or SIGTERM stops any command: 'run' ends (exit 0), 'work' starts no
  further round, a script runs no further command; they, and any other
  command, then exit 1. A second signal ends cimhost at once.
)";
}

}  // namespace cimom
