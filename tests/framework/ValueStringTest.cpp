/*
 * Checks that a value kept as padded text comes back unchanged in its own type and is refused in
 * another.
 */
#include "common/crypto/ValueString.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Common::ValueString;

TEST(ValueString, PadsItsTextAndReadsThroughThePadding) {
    ValueString number(12, 8);
    EXPECT_EQ(number.UnAlignTo(0), "12000000");
    // A length of 0 or one beyond the text leaves it whole.
    EXPECT_EQ(number.UnAlignTo(9), "12000000");
    number.LocalAligin(5);
    EXPECT_EQ(number.GetIntData(), 12);
    number.LocalUnAligin();
    EXPECT_EQ(number.AlignTo(2), "12");

    // Extra decimals are cut, not rounded: 1.509 becomes 1.50.
    EXPECT_EQ(ValueString(1.509f, 8, 2).GetFloatData(), 1.5f);
    EXPECT_EQ(ValueString(-2.259, 0, 2).GetDoubleData(), -2.25);
    EXPECT_TRUE(ValueString(true, 3).GetBoolData());
    EXPECT_FALSE(ValueString(false, 16).GetBoolData());
    EXPECT_EQ(ValueString("a00", 8).GetStringData(), "a00");
}

TEST(ValueString, RefusesAnotherType) {
    EXPECT_THROW(ValueString(1.5f, 8, 2).GetIntData(), std::runtime_error);
    EXPECT_THROW(ValueString().GetStringData(), std::runtime_error);
}
