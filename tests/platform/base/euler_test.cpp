// Euler angles to a quaternion skip the sine and cosine of zero turns; the
// quaternion must be the very one the three turns multiply to, zeros' signs
// included (they decide atan2's side when the angle is read back).
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/base/math.h"

namespace platform {
namespace {

struct EulerCase {
  const char* name;
  Vec3 degrees;
};

// Failures and test lists name the case, not its bytes.
void PrintTo(const EulerCase& c, std::ostream* os) {
  *os << c.name;
}

const EulerCase kCases[] = {
    {"None", {0, 0, 0}},
    {"AboutZ", {0, 0, 37.5f}},
    {"AboutZBackwards", {0, 0, -90}},
    {"AboutZHalfTurn", {0, 0, 180}},
    {"NegativeZeroZ", {0, 0, -0.0f}},
    {"NegativeZeroXAndY", {-0.0f, -0.0f, 12}},
    {"AboutX", {30, 0, 0}},
    {"AboutY", {0, -45, 0}},
    {"AllThree", {10, 20, 30}},
    {"Large", {0, 0, 725}},
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, IsTheProductOfItsThreeTurnsBitForBit) {
  const Vec3 e = GetParam().degrees;
  const Quat expected = Quat::AngleAxis(e.y, {0, 1, 0}) * Quat::AngleAxis(e.x, {1, 0, 0}) *
                        Quat::AngleAxis(e.z, {0, 0, 1});
  const Quat q = Quat::Euler(e);
  EXPECT_EQ(std::memcmp(&q, &expected, sizeof q), 0)
      << q.x << " " << q.y << " " << q.z << " " << q.w << " vs " << expected.x << " " << expected.y
      << " " << expected.z << " " << expected.w;
  const Vec3 back = q.ToEuler(), back_expected = expected.ToEuler();
  EXPECT_EQ(std::memcmp(&back, &back_expected, sizeof back), 0);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EulerCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace platform
