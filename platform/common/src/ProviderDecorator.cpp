// ProviderDecorator: forwarding of every request to the inner provider.
#include "ZEL/ProviderDecorator.h"

#include "CmpiCpp/CmpiStatus.h"

namespace ZEL {

namespace {

// Reports a missing interface as a CMPI status. It is thrown from inside the forwarded call, so an
// override of handle() sees it just like a failure of the inner provider itself.
[[noreturn]] void notImplemented(const char* interfaceName) {
  throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED,
                            std::string("the provider has no ") + interfaceName + " interface");
}

}  // namespace

// Joins the path's text and the name with one space and leaves out whichever is null or empty: a
// name alone gives just the name without a leading space, and neither gives an empty string.
std::string ProviderDecorator::Request::subject() const {
  std::string text = path != nullptr ? path->str() : std::string();
  if (name != nullptr && !name->empty()) {
    if (!text.empty()) text += ' ';
    text += name->str();
  }
  return text;
}

// Only sets up the members and the log source, which is extended by a colon and the class name,
// for example ":PerfmonDecorator". No inner provider exists until attach() has run, so a derived
// constructor has to call it before a request can be forwarded.
ProviderDecorator::ProviderDecorator(const CmpiCpp::CmpiBroker& broker, const Logger& logger,
                                     const char* className)
    : _broker(broker), _logger(logger) {
  _logger.appendLogSource(":");
  _logger.appendLogSource(className);
}

ProviderDecorator::~ProviderDecorator() = default;

// Builds the inner provider and takes ownership of it. A null callback and a callback that returns
// null both end in CMPI_RC_ERR_FAILED, thrown before a member has been changed. The callback
// receives the caller's logger, not _logger, whose source carries the decorator's name.
void ProviderDecorator::attach(CreationCallback create, Logger& logger) {
  CmpiCpp::CmpiProvider* inner = create != nullptr ? create(_broker, logger) : nullptr;
  if (inner == nullptr) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_FAILED, "the creation callback built no provider");
  }
  _inner.reset(inner);
  // Each cast yields null when the inner provider lacks that interface, which the accessors below
  // test when a request comes in. The four pointers own nothing: they point into the object _inner
  // holds, so they must be set again whenever it is replaced.
  _instance = dynamic_cast<CmpiCpp::CmpiInstanceProvider*>(inner);
  _association = dynamic_cast<CmpiCpp::CmpiAssociationProvider*>(inner);
  _indication = dynamic_cast<CmpiCpp::CmpiIndicationProvider*>(inner);
  _method = dynamic_cast<CmpiCpp::CmpiMethodProvider*>(inner);
}

// The hook for derived decorators; by default it just forwards. An override has to call forward
// for the request to reach the inner provider, and must do so before returning: the closure
// captures the caller's arguments by reference, and the Request merely points at them.
void ProviderDecorator::handle(const Request& /*request*/, const std::function<void()>& forward) {
  forward();
}

// Called inside the forwarded closure rather than before handle(), so that a NOT_SUPPORTED status
// also passes through an override of handle(); PerfmonDecorator then logs the request with ",
// threw" at the end. The three accessors below work the same way.
CmpiCpp::CmpiInstanceProvider& ProviderDecorator::instanceProvider() const {
  if (_instance == nullptr) notImplemented("instance");
  return *_instance;
}

CmpiCpp::CmpiAssociationProvider& ProviderDecorator::associationProvider() const {
  if (_association == nullptr) notImplemented("association");
  return *_association;
}

CmpiCpp::CmpiIndicationProvider& ProviderDecorator::indicationProvider() const {
  if (_indication == nullptr) notImplemented("indication");
  return *_indication;
}

CmpiCpp::CmpiMethodProvider& ProviderDecorator::methodProvider() const {
  if (_method == nullptr) notImplemented("method");
  return *_method;
}

// Answered by the inner provider directly, without handle(), so PerfmonDecorator does not time it.
// Needs a successful attach() first, since _inner is not tested here.
int ProviderDecorator::getProviderCode() {
  return _inner->getProviderCode();
}

// Calls _inner itself, as no optional interface is involved, so the decorator adds no
// NOT_SUPPORTED case here. With neither path nor name, the request's subject is empty.
void ProviderDecorator::cleanup(const CmpiCpp::CmpiContext& ctx, bool terminating) {
  handle({"cleanup", nullptr, nullptr}, [&] { _inner->cleanup(ctx, terminating); });
}

// Gives the inner provider's broker rather than _broker, again without handle().
const CMPIBroker* ProviderDecorator::getBroker() {
  return _inner->getBroker();
}

// Shows the pattern of the requests below: the braces build a temporary Request from the
// operation, path and name, which lives until handle() returns, and the closure makes the real
// call with the caller's arguments unchanged.
void ProviderDecorator::enumInstanceNames(const CmpiCpp::CmpiContext& ctx,
                                          const CmpiCpp::CmpiObjectPath& ref,
                                          CmpiCpp::CmpiObjectPathResult& result) {
  handle({"enumInstanceNames", &ref, nullptr},
         [&] { instanceProvider().enumInstanceNames(ctx, ref, result); });
}

// The property list goes only to the inner provider; a Request has no place for it, so a log line
// does not show whether the caller narrowed the properties.
void ProviderDecorator::enumInstances(const CmpiCpp::CmpiContext& ctx,
                                      const CmpiCpp::CmpiObjectPath& ref, const char** properties,
                                      CmpiCpp::CmpiInstanceResult& result) {
  handle({"enumInstances", &ref, nullptr},
         [&] { instanceProvider().enumInstances(ctx, ref, properties, result); });
}

void ProviderDecorator::getInstance(const CmpiCpp::CmpiContext& ctx,
                                    const CmpiCpp::CmpiObjectPath& path, const char** properties,
                                    CmpiCpp::CmpiInstanceResult& result) {
  handle({"getInstance", &path, nullptr},
         [&] { instanceProvider().getInstance(ctx, path, properties, result); });
}

// handle() sees only the path; the new instance and the result are reached through the closure
// alone.
void ProviderDecorator::createInstance(const CmpiCpp::CmpiContext& ctx,
                                       const CmpiCpp::CmpiObjectPath& path,
                                       const CmpiCpp::CmpiInstance& newInstance,
                                       CmpiCpp::CmpiObjectPathResult& result) {
  handle({"createInstance", &path, nullptr},
         [&] { instanceProvider().createInstance(ctx, path, newInstance, result); });
}

void ProviderDecorator::modifyInstance(const CmpiCpp::CmpiContext& ctx,
                                       const CmpiCpp::CmpiObjectPath& path,
                                       const CmpiCpp::CmpiInstance& newInstance,
                                       const char** properties) {
  handle({"modifyInstance", &path, nullptr},
         [&] { instanceProvider().modifyInstance(ctx, path, newInstance, properties); });
}

void ProviderDecorator::deleteInstance(const CmpiCpp::CmpiContext& ctx,
                                       const CmpiCpp::CmpiObjectPath& path) {
  handle({"deleteInstance", &path, nullptr}, [&] { instanceProvider().deleteInstance(ctx, path); });
}

// Belongs to the instance interface in CMPI, hence instanceProvider(). The query and its language
// are not in the Request, so two different queries on one path have the same subject.
void ProviderDecorator::execQuery(const CmpiCpp::CmpiContext& ctx,
                                  const CmpiCpp::CmpiObjectPath& path, const std::string& query,
                                  const std::string& language,
                                  CmpiCpp::CmpiInstanceResult& result) {
  handle({"execQuery", &path, nullptr},
         [&] { instanceProvider().execQuery(ctx, path, query, language, result); });
}

// The Request's name is the association class; when it is empty, subject() leaves it out. The
// result class and both roles reach only the inner provider.
void ProviderDecorator::associators(const CmpiCpp::CmpiContext& ctx,
                                    const CmpiCpp::CmpiObjectPath& path,
                                    const CmpiCpp::CmpiName& assocClass,
                                    const CmpiCpp::CmpiName& resultClass,
                                    const CmpiCpp::CmpiName& role,
                                    const CmpiCpp::CmpiName& resultRole, const char** properties,
                                    CmpiCpp::CmpiInstanceResult& result) {
  handle({"associators", &path, &assocClass}, [&] {
    associationProvider().associators(ctx, path, assocClass, resultClass, role, resultRole,
                                      properties, result);
  });
}

void ProviderDecorator::associatorNames(const CmpiCpp::CmpiContext& ctx,
                                        const CmpiCpp::CmpiObjectPath& path,
                                        const CmpiCpp::CmpiName& assocClass,
                                        const CmpiCpp::CmpiName& resultClass,
                                        const CmpiCpp::CmpiName& role,
                                        const CmpiCpp::CmpiName& resultRole,
                                        CmpiCpp::CmpiObjectPathResult& result) {
  handle({"associatorNames", &path, &assocClass}, [&] {
    associationProvider().associatorNames(ctx, path, assocClass, resultClass, role, resultRole,
                                          result);
  });
}

// There is no assocClass argument here: in this operation the result class is the association
// class itself, so it takes the name's place in the Request.
void ProviderDecorator::references(const CmpiCpp::CmpiContext& ctx,
                                   const CmpiCpp::CmpiObjectPath& path,
                                   const CmpiCpp::CmpiName& resultClass,
                                   const CmpiCpp::CmpiName& role, const char** properties,
                                   CmpiCpp::CmpiInstanceResult& result) {
  handle({"references", &path, &resultClass}, [&] {
    associationProvider().references(ctx, path, resultClass, role, properties, result);
  });
}

void ProviderDecorator::referenceNames(const CmpiCpp::CmpiContext& ctx,
                                       const CmpiCpp::CmpiObjectPath& path,
                                       const CmpiCpp::CmpiName& resultClass,
                                       const CmpiCpp::CmpiName& role,
                                       CmpiCpp::CmpiObjectPathResult& result) {
  handle({"referenceNames", &path, &resultClass},
         [&] { associationProvider().referenceNames(ctx, path, resultClass, role, result); });
}

// The class name serves as the Request's name; the filter and the owner reach only the inner
// provider and do not appear in the subject.
void ProviderDecorator::authorizeFilter(const CmpiCpp::CmpiContext& ctx,
                                        const CmpiCpp::CmpiSelectExp& filter,
                                        const CmpiCpp::CmpiName& className,
                                        const CmpiCpp::CmpiObjectPath& path,
                                        const CmpiCpp::CmpiName& owner) {
  handle({"authorizeFilter", &path, &className},
         [&] { indicationProvider().authorizeFilter(ctx, filter, className, path, owner); });
}

void ProviderDecorator::mustPoll(const CmpiCpp::CmpiContext& ctx,
                                 const CmpiCpp::CmpiSelectExp& filter,
                                 const CmpiCpp::CmpiName& className,
                                 const CmpiCpp::CmpiObjectPath& path) {
  handle({"mustPoll", &path, &className},
         [&] { indicationProvider().mustPoll(ctx, filter, className, path); });
}

// firstActivation is passed on as received; the decorator keeps no count of active filters.
void ProviderDecorator::activateFilter(const CmpiCpp::CmpiContext& ctx,
                                       const CmpiCpp::CmpiSelectExp& filter,
                                       const CmpiCpp::CmpiName& className,
                                       const CmpiCpp::CmpiObjectPath& path, bool firstActivation) {
  handle({"activateFilter", &path, &className}, [&] {
    indicationProvider().activateFilter(ctx, filter, className, path, firstActivation);
  });
}

void ProviderDecorator::deActivateFilter(const CmpiCpp::CmpiContext& ctx,
                                         const CmpiCpp::CmpiSelectExp& filter,
                                         const CmpiCpp::CmpiName& className,
                                         const CmpiCpp::CmpiObjectPath& path, bool lastActivation) {
  handle({"deActivateFilter", &path, &className}, [&] {
    indicationProvider().deActivateFilter(ctx, filter, className, path, lastActivation);
  });
}

void ProviderDecorator::enableIndications(const CmpiCpp::CmpiContext& ctx) {
  handle({"enableIndications", nullptr, nullptr},
         [&] { indicationProvider().enableIndications(ctx); });
}

void ProviderDecorator::disableIndications(const CmpiCpp::CmpiContext& ctx) {
  handle({"disableIndications", nullptr, nullptr},
         [&] { indicationProvider().disableIndications(ctx); });
}

// The method's name follows the path in the subject, which tells calls of different methods on one
// object apart. The input arguments are not part of it.
void ProviderDecorator::invokeMethod(const CmpiCpp::CmpiContext& ctx,
                                     const CmpiCpp::CmpiObjectPath& path,
                                     const CmpiCpp::CmpiName& method, const CmpiCpp::CmpiArgs& in,
                                     CmpiCpp::CmpiMethodResult& result) {
  handle({"invokeMethod", &path, &method},
         [&] { methodProvider().invokeMethod(ctx, path, method, in, result); });
}

}  // namespace ZEL
