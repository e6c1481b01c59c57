// The test programs' one server object, created through the registry file
// beside the test, with the calls that define its fluid.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/com/registry.h"
#include "platform/medalis/interface.h"

namespace medalis {

using namespace corvane::com;

// A state-form method of the interface (Temperature, Enthalpy, ...).
using Method = HResult (IMedalis::*)(Bstr, double, double, double*, Bstr*);

// One server object, created through the registry file beside the test.
class Server : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(initialize(), kOk);
    Guid clsid;
    ASSERT_EQ(clsid_from_progid(kProgId, clsid), kOk);
    ASSERT_EQ(clsid, kClsid);
    void* p = nullptr;
    ASSERT_EQ(create_instance(clsid, nullptr, kIid, &p), kOk);
    m = static_cast<IMedalis*>(p);
  }
  void TearDown() override {
    if (m != nullptr) {
      m->ReleaseObjects();
      m->Release();
    }
    uninitialize();
  }

  std::string create(std::string_view model) {
    String reply;
    m->CreateObject(String(model).get(), reply.out());
    return reply.ansi();
  }
  std::string set(std::string_view model, std::int32_t count, const std::vector<std::string>& names,
                  const std::vector<double>& conc) {
    Array n(VarType::String, static_cast<std::uint32_t>(names.size()));
    Array c(VarType::Double, static_cast<std::uint32_t>(conc.size()));
    for (std::size_t i = 0; i < names.size(); ++i) put_text(n.get(), static_cast<std::int32_t>(i + 1), names[i]);
    for (std::size_t i = 0; i < conc.size(); ++i) put_double(c.get(), static_cast<std::int32_t>(i + 1), conc[i]);
    String reply;
    m->SetFluid(String(model).get(), count, n.out(), c.out(), reply.out());
    return reply.ansi();
  }

  // The model's fluid; each step must be answered "No errors".
  void use(const char* model, const std::vector<std::string>& names, const std::vector<double>& conc = {1.0}) {
    ASSERT_EQ(create(model), "No errors");
    ASSERT_EQ(set(model, static_cast<std::int32_t>(conc.size()), names, conc), "No errors") << names[0];
  }
  // The value of a state-form method; a reply other than "No errors" fails.
  double get(Method method, const char* spec, double v1, double v2) {
    double v = -1.0e30;
    String reply;
    (m->*method)(String(spec).get(), v1, v2, &v, reply.out());
    EXPECT_EQ(reply.ansi(), "No errors") << spec << " " << v1 << " " << v2;
    return v;
  }
  // A constant of the fluid (Tcrit, Tmin, ...); the reply must be "No errors".
  double constant(HResult (IMedalis::*method)(double*, Bstr*)) {
    double v = 0;
    String reply;
    (m->*method)(&v, reply.out());
    EXPECT_EQ(reply.ansi(), "No errors");
    return v;
  }
  // The fluids the server lists for a model.
  std::vector<std::string> list(const char* model) {
    Array names(VarType::String, 1000);
    std::int32_t count = 0;
    String reply;
    m->GetCompSet(String(model).get(), &count, names.out(), reply.out());
    EXPECT_EQ(reply.ansi(), "No errors");
    std::vector<std::string> out(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) get_text(names.get(), i + 1, out[static_cast<std::size_t>(i)]);
    return out;
  }

  IMedalis* m = nullptr;
};

}  // namespace medalis
