#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/com/registry.h"
#include "platform/com/safearray.h"
#include "platform/com/server.h"
#include "platform/com/string.h"
#include "platform/com/test_server/echo.h"

namespace corvane::com {
namespace {

using test::IEcho;
using test::kClsidEcho;
using test::kIidEcho;

TEST(ComString, AnsiBytesRoundTripAndLengthPrefix) {
  const std::string text = "PT \xB0" "C";
  String s(text);
  EXPECT_EQ(string_length(s.get()), 5u);
  EXPECT_EQ(s.get()[3], u'\u00B0');
  EXPECT_EQ(s.ansi(), text);
  EXPECT_EQ(from_bstr(nullptr), "");
  String empty("");
  ASSERT_NE(empty.get(), nullptr);
  EXPECT_EQ(string_length(empty.get()), 0u);
  Bstr wide = alloc_string(u"\u20AC1");
  EXPECT_EQ(from_bstr(wide), "?1");  // not in the code page
  free_string(wide);
}

TEST(ComArray, LowerBoundOneAndCheckedAccess) {
  Array names(VarType::String, 3);
  ASSERT_NE(names.get(), nullptr);
  EXPECT_EQ(lower_bound(*names.get()), 1);
  EXPECT_EQ(upper_bound(*names.get()), 3);
  EXPECT_EQ(put_text(names.get(), 1, "Water"), kOk);
  EXPECT_EQ(put_text(names.get(), 1, "Steam"), kOk);  // replaces, frees the old copy
  EXPECT_EQ(put_text(names.get(), 0, "x"), kBadIndex);
  EXPECT_EQ(put_text(names.get(), 4, "x"), kBadIndex);
  EXPECT_EQ(put_double(names.get(), 2, 1.0), kBadVarType);
  std::string got = "old";
  EXPECT_EQ(get_text(names.get(), 1, got), kOk);
  EXPECT_EQ(got, "Steam");
  EXPECT_EQ(get_text(names.get(), 2, got), kOk);  // never set: empty
  EXPECT_EQ(got, "");

  Array values(VarType::Double, 0);
  ASSERT_NE(values.get(), nullptr);
  EXPECT_EQ(upper_bound(*values.get()), 0);
  double v = 7;
  EXPECT_EQ(get_double(values.get(), 1, v), kBadIndex);
  EXPECT_EQ(get_double(nullptr, 1, v), kPointer);

  Array ints(VarType::Int32, 4);
  std::int32_t i = 0;
  EXPECT_EQ(put_int(ints.get(), 4, -3), kOk);
  EXPECT_EQ(get_int(ints.get(), 4, i), kOk);
  EXPECT_EQ(i, -3);
}

TEST(ComGuid, ParsesOnlyTheBracedForm) {
  const auto g = Guid::parse("{F30D147D-1F7C-4092-B481-ADE326A2ECD5}");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->data1, 0xF30D147Du);
  EXPECT_EQ(g->data4[7], 0xD5);
  EXPECT_EQ(g->str(), "{F30D147D-1F7C-4092-B481-ADE326A2ECD5}");
  EXPECT_EQ(Guid::parse("{f30d147d-1f7c-4092-b481-ade326a2ecd5}"), g);
  for (const char* bad : {"F30D147D-1F7C-4092-B481-ADE326A2ECD5", "{F30D147D-1F7C-4092-B481-ADE326A2ECDX}",
                          "{F30D147D-1F7C-4092B-481-ADE326A2ECD5}", ""})
    EXPECT_FALSE(Guid::parse(bad)) << bad;
}

// Every test starts from the registry file beside the test program.
class ComObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    unregister_all();
    ASSERT_TRUE(load_registry(std::filesystem::canonical("/proc/self/exe").parent_path() / kRegistryFile));
    ASSERT_EQ(initialize(), kOk);
  }
  void TearDown() override {
    fail_creation_at(0);
    while (initialized()) uninitialize();
  }
  IEcho* create(HResult& hr) {
    Guid clsid;
    hr = clsid_from_progid("Corvane.Echo  ", clsid);
    if (failed(hr)) return nullptr;
    void* p = nullptr;
    hr = create_instance(clsid, nullptr, kIidEcho, &p);
    return static_cast<IEcho*>(p);
  }
};

TEST_F(ComObjects, CreatesByProgIdAndCallsThroughTheSlots) {
  HResult hr;
  IEcho* echo = create(hr);
  ASSERT_EQ(hr, kOk);
  ASSERT_NE(echo, nullptr);
  String reply;
  EXPECT_EQ(echo->Echo(String("hello").get(), reply.out()), kOk);
  EXPECT_EQ(reply.ansi(), "echo: hello");

  Array values(VarType::Double, 3);
  for (int i = 1; i <= 3; ++i) put_double(values.get(), i, i * 1.5);
  double sum = 0;
  EXPECT_EQ(echo->SumAndDouble(values.out(), &sum), kOk);
  EXPECT_DOUBLE_EQ(sum, 9.0);
  double v = 0;
  EXPECT_EQ(get_double(values.get(), 3, v), kOk);  // the server's own array in place of ours
  EXPECT_DOUBLE_EQ(v, 9.0);

  String names[2] = {String("SumAndDouble"), String("Nothing")};
  Bstr raw[2] = {names[0].get(), names[1].get()};
  std::int32_t ids[2];
  EXPECT_EQ(echo->GetIDsOfNames(Guid{}, raw, 2, 0, ids), kUnknownName);
  EXPECT_EQ(ids[0], 8);
  EXPECT_EQ(ids[1], -1);

  void* again = nullptr;
  EXPECT_EQ(echo->QueryInterface(kIidDispatch, &again), kOk);
  EXPECT_EQ(again, echo);
  EXPECT_EQ(echo->QueryInterface(kIidClassFactory, &again), kNoInterface);
  EXPECT_EQ(echo->Release(), 1u);
  EXPECT_EQ(echo->Release(), 0u);
}

TEST_F(ComObjects, CreationFailsWithoutInitialisationRegistrationOrLibrary) {
  uninitialize();
  HResult hr;
  EXPECT_EQ(create(hr), nullptr);
  EXPECT_EQ(hr, kNotInitialized);
  initialize();

  Guid clsid;
  EXPECT_EQ(clsid_from_progid("Medalis.Unknown", clsid), kInvalidProgId);
  void* p = &clsid;
  EXPECT_EQ(create_instance(Guid::of("{00000000-0000-0000-0000-00000000ABCD}"), nullptr, kIidEcho, &p),
            kClassNotRegistered);
  EXPECT_EQ(p, nullptr);

  register_server({"Corvane.Echo", kClsidEcho, std::filesystem::absolute("no-such-server.so")});
  EXPECT_EQ(create(hr), nullptr);
  EXPECT_EQ(hr, kServerLoadFailed);
}

TEST_F(ComObjects, ChosenCreationFails) {
  fail_creation_at(2);
  HResult hr;
  IEcho* first = create(hr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(create(hr), nullptr);
  EXPECT_EQ(hr, kFail);
  IEcho* third = create(hr);
  ASSERT_NE(third, nullptr);
  first->Release();
  third->Release();
}

// The file beside the program names the echo server; once the table is
// emptied the next lookup must not read that file again.
TEST_F(ComObjects, EmptiedTableStaysEmpty) {
  Guid clsid;
  ASSERT_EQ(clsid_from_progid("Corvane.Echo", clsid), kOk);
  unregister_all();
  EXPECT_EQ(clsid_from_progid("Corvane.Echo", clsid), kInvalidProgId);
  void* p = nullptr;
  EXPECT_EQ(create_instance(clsid, nullptr, kIidUnknown, &p), kClassNotRegistered);
}

TEST_F(ComObjects, RegistryFileNamesLibrariesRelativeToItself) {
  std::filesystem::create_directories("reg");
  {
    std::ofstream out("reg/servers.reg");
    out << "# test\r\n\r\nA.B {00000000-0000-0000-0000-000000000001} lib/a.so\r\n"
        << "C.D {00000000-0000-0000-0000-000000000002} /abs/c.so\n";
  }
  unregister_all();
  ASSERT_TRUE(load_registry("reg/servers.reg"));
  Guid clsid;
  EXPECT_EQ(clsid_from_progid("A.B", clsid), kOk);
  EXPECT_EQ(clsid.data4[7], 1);
  void* p = nullptr;
  EXPECT_EQ(create_instance(clsid, nullptr, kIidUnknown, &p), kServerLoadFailed);

  {
    std::ofstream out("reg/bad.reg");
    out << "E.F {00000000-0000-0000-0000-000000000003} e.so\nG.H not-a-guid g.so\n";
  }
  EXPECT_FALSE(load_registry("reg/bad.reg"));
  EXPECT_EQ(clsid_from_progid("E.F", clsid), kInvalidProgId);  // nothing of a bad file is taken
  EXPECT_FALSE(load_registry("reg/none.reg"));
}

}  // namespace
}  // namespace corvane::com
