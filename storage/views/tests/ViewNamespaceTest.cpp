// The two namespaces of the storage library kept apart: the views answer only in
// "root/cimv2" and the library's own model only in "root/nvt", whether the object
// manager routes by the registration (the project's) or hands the library every
// request in both namespaces (a registration that names each of its classes in
// both, so that only the library's own selection keeps them apart).
#include "ViewFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace storagetest {
namespace {

const char* const kArraySystem =
    "ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"PSN1\"";
const char* const kControllerView =
    "KXVC_VLController.CreationClassName=\"KXVC_VLController\",Name=\"hvxControllerKXVL1\"";
const char* const kViewClasses[] = {"KXVC_VLController", "KXVC_VLControllerFirmware",
                                    "KXVC_VLBattery", "KXVC_VLStorageVolume",
                                    "KXVC_VLStorageExtent"};
const char* const kModelClasses[] = {"ZEL_VLArraySystem",   "ZEL_VLArrayController",
                                     "ZEL_VLFirmware",      "ZEL_VLStorageVolume",
                                     "ZEL_VLStorageExtent", "ZEL_VLDiskDrive"};

std::string description() {
  return server({controller(R"("serialNumber": "PSN1")",
                            {R"("serialNumber": "SN1", "model": "VX 300", "bay": 1)"},
                            {R"("serialNumber": "LD1", "dataDriveIds": [0])"})});
}

class ViewNamespaceTest : public ViewFixture {
 protected:
  // The project's registration with every class of the storage library in both
  // namespaces; no class definitions (they declare each class in one namespace).
  void loadInBothNamespaces(const std::string& json) {
    cimom::Registration registration = cimom::loadRegistration(PROVIDER_REGISTRATION);
    for (cimom::RegisteredClass& each : registration.classes) {
      if (each.location == "ZELVeloraArray") each.namespaces = {"root/nvt", "root/cimv2"};
    }
    cimom::ObjectManager::Options options;
    options.registration = std::move(registration.classes);
    options.libraryDirs = {PROVIDER_LIBRARY_DIR};
    om.reset(new cimom::ObjectManager(std::move(options)));
    load(json);
  }
  cimom::Reply enumerateIn(const std::string& nameSpace, const std::string& className) {
    return om->enumerateInstances(path(nameSpace + ":" + className).get());
  }
  cimom::Reply enumerateNamesIn(const std::string& nameSpace, const std::string& className) {
    return om->enumerateInstanceNames(path(nameSpace + ":" + className).get());
  }
  // Every answer of the four association requests on `pathText`, or the failure.
  std::size_t associationAnswers(const std::string& pathText) {
    const cimom::PathPtr p = path(pathText);
    const cimom::Reply replies[] = {om->associators(p.get()), om->associatorNames(p.get()),
                                    om->references(p.get()), om->referenceNames(p.get())};
    std::size_t answers = 0;
    for (const cimom::Reply& reply : replies) {
      EXPECT_TRUE(reply.ok()) << pathText << ": " << reply.message;
      answers += reply.instances().size() + reply.paths().size();
    }
    return answers;
  }
};

TEST_F(ViewNamespaceTest, EachNamespaceAnswersOnlyItsOwnClassesWhenTheLibraryGetsBoth) {
  loadInBothNamespaces(description());
  for (const char* className : kViewClasses) {
    SCOPED_TRACE(className);
    const cimom::Reply views = enumerateIn("root/cimv2", className);
    ASSERT_TRUE(views.ok()) << views.message;
    EXPECT_EQ(views.instances().size(), 1u);
    const cimom::Reply model = enumerateIn("root/nvt", className);
    ASSERT_TRUE(model.ok()) << model.message;
    EXPECT_TRUE(model.instances().empty());
    const cimom::Reply names = enumerateNamesIn("root/nvt", className);
    ASSERT_TRUE(names.ok()) << names.message;
    EXPECT_TRUE(names.paths().empty());
  }
  for (const char* className : kModelClasses) {
    SCOPED_TRACE(className);
    const cimom::Reply model = enumerateIn("root/nvt", className);
    ASSERT_TRUE(model.ok()) << model.message;
    EXPECT_FALSE(model.instances().empty());
    const cimom::Reply views = enumerateIn("root/cimv2", className);
    ASSERT_TRUE(views.ok()) << views.message;
    EXPECT_TRUE(views.instances().empty());
    EXPECT_TRUE(enumerateNamesIn("root/cimv2", className).paths().empty());
  }
}

TEST_F(ViewNamespaceTest, AGetFindsAnInstanceOnlyInItsOwnNamespace) {
  loadInBothNamespaces(description());
  EXPECT_TRUE(get(std::string("root/cimv2:") + kControllerView).ok());
  EXPECT_TRUE(get(std::string("root/nvt:") + kArraySystem).ok());
  EXPECT_EQ(get(std::string("root/nvt:") + kControllerView).rc, CMPI_RC_ERR_NOT_FOUND);
  EXPECT_EQ(get(std::string("root/cimv2:") + kArraySystem).rc, CMPI_RC_ERR_NOT_FOUND);
}

TEST_F(ViewNamespaceTest, AssociationsOfOneNamespaceNeverAnswerForAPathOfTheOther) {
  loadInBothNamespaces(description());
  EXPECT_GT(associationAnswers(std::string("root/nvt:") + kArraySystem), 0u);
  EXPECT_EQ(associationAnswers(std::string("root/cimv2:") + kArraySystem), 0u);
  EXPECT_EQ(associationAnswers(std::string("root/cimv2:") + kControllerView), 0u);
  EXPECT_EQ(associationAnswers(std::string("root/nvt:") + kControllerView), 0u);
  // And nothing the association requests of root/nvt answer names root/cimv2.
  const cimom::Reply ends =
      om->associatorNames(path(std::string("root/nvt:") + kArraySystem).get());
  for (const std::string& end : paths(ends)) {
    EXPECT_EQ(end.find("root/cimv2"), std::string::npos) << end;
    EXPECT_EQ(end.find("KXVC_"), std::string::npos) << end;
  }
}

TEST_F(ViewNamespaceTest, TheProjectsRegistrationServesEachClassInItsNamespaceOnly) {
  load(description());
  for (const char* className : kViewClasses) {
    SCOPED_TRACE(className);
    EXPECT_TRUE(enumerateIn("root/cimv2", className).ok());
    EXPECT_EQ(enumerateIn("root/nvt", className).rc, CMPI_RC_ERR_INVALID_CLASS);
  }
  EXPECT_EQ(enumerateIn("root/cimv2", "ZEL_VLArraySystem").rc, CMPI_RC_ERR_INVALID_CLASS);
  EXPECT_EQ(get(std::string("root/nvt:") + kControllerView).rc, CMPI_RC_ERR_INVALID_CLASS);
  EXPECT_EQ(associationAnswers(std::string("root/cimv2:") + kControllerView), 0u);
}

}  // namespace
}  // namespace storagetest
