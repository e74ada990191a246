// CIMIndication: the base of the indication instances the providers deliver.
//
// An indication gets a numeric id when it is made, from one process-wide counter (thread-safe,
// starting at 1), so two indications never share an id; getId is available at once (senders
// put it into their summary text). The subclasses' setters record properties in the order
// they are called; setting a name again replaces its value in place. getInstance then builds
// the CIM instance of the class and namespace given to the constructor, on the broker of
// ZELUtil::getBroker(), with these properties in this order:
//   IndicationIdentifier  string    the id in decimal
//   IndicationTime        datetime  the time of the getInstance call
//   then every recorded property, in recording order.
// Each getInstance makes a new instance that the caller owns (a shared CmpiInstance handle);
// the indication object itself holds only plain data and is used by one thread.
#pragma once

#include "CmpiCpp/CmpiInstance.h"

#include "Logger.h"

#include <string>
#include <vector>

namespace ZEL {

class CIMIndication {
 public:
  CIMIndication(Logger& logger, const std::string& className, const std::string& ns);
  virtual ~CIMIndication();
  CIMIndication(const CIMIndication&) = delete;
  CIMIndication& operator=(const CIMIndication&) = delete;

  unsigned long getId() const { return _id; }
  const std::string& getClassName() const { return _className; }
  const std::string& getNameSpace() const { return _nameSpace; }

  CmpiCpp::CmpiInstance getInstance() const;

 protected:
  // Record a property: a string, a uint16 (an int is cut to its low 16 bits), or a string
  // array of one element.
  void setText(const std::string& name, const std::string& value);
  void setUint16(const std::string& name, int value);
  void setTextArray(const std::string& name, const std::string& element);

  const Logger& logger() const { return _logger; }

 private:
  struct Property {
    enum class Kind { Text, Uint16, TextArray };
    std::string name;
    Kind kind;
    std::string text;
    unsigned short number;
  };

  void record(Property property);

  Logger _logger;
  std::string _className;
  std::string _nameSpace;
  unsigned long _id;
  std::vector<Property> _properties;
};

}  // namespace ZEL
