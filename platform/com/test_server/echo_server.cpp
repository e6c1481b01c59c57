// The layer's test server: one class, IEcho.
#include "platform/com/server.h"
#include "platform/com/test_server/echo.h"

namespace corvane::com::test {
namespace {

class EchoObject final : public DispatchObject<IEcho, kIidEcho, kEchoMethods> {
 public:
  HResult Echo(Bstr text, Bstr* reply) override {
    if (reply == nullptr) return kPointer;
    *reply = to_bstr("echo: " + from_bstr(text));
    return kOk;
  }
  HResult SumAndDouble(SafeArray** values, double* sum) override {
    if (values == nullptr || *values == nullptr || sum == nullptr) return kPointer;
    SafeArray* in = *values;
    SafeArray* out = create_vector(VarType::Double, 1, in->count);
    *sum = 0;
    for (std::int32_t i = lower_bound(*in); i <= upper_bound(*in); ++i) {
      double v = 0;
      get_double(in, i, v);
      *sum += v;
      put_double(out, i - lower_bound(*in) + 1, 2 * v);
    }
    destroy(in);
    *values = out;
    return kOk;
  }
};

Factory<EchoObject, kIidEcho> factory;

}  // namespace
}  // namespace corvane::com::test

CORVANE_COM_SERVER_ENTRY {
  using namespace corvane::com;
  return serve_class(test::kClsidEcho, test::factory, clsid, iid, out);
}
