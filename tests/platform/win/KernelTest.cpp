#include <QCursor>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "platform/win/Cursor.h"
#include "platform/win/Strings.h"
#include "platform/win/TickCount.h"

namespace {

TEST(TickCount, TestsDriveTheClockUntilReset) {
    const uint32 before = GetTickCount();
    uint32 now = 1000;
    // The lambda holds 'now' by reference, so assigning to it moves the clock. The source must be
    // reset before 'now' goes out of scope.
    SetTickCountSource([&] { return now; });
    EXPECT_EQ(GetTickCount(), 1000u);
    now = 1040;
    EXPECT_EQ(GetTickCount(), 1040u);
    ResetTickCountSource();
    // Both readings may fall on the same tick, hence "at least" and not "greater".
    EXPECT_GE(GetTickCount(), before);
}

TEST(FormatString, FormatsLikePrintfWhateverTheLength) {
    EXPECT_EQ(FormatString("%d - %d", 3, 1234), "3 - 1234");
    EXPECT_EQ(FormatString("!!!! %s", "Pas de père"), "!!!! Pas de père");
    const std::string longText(5000, 'a');
    EXPECT_EQ(FormatString("%s.", longText.c_str()), longText + ".");
    EXPECT_EQ(FormatString("%s", ""), "");
}

// The numbers of a saved line are written without printf: the text must be printf's to the byte.
// A million values: every float bit pattern at random (the fields are floats), doubles at random,
// the edges of the float range, the halves where rounding ties, and whole numbers, every one of
// -20000 to 20000 and those about the powers of ten where the digits outgrow the precision.
TEST(FormatString, NumbersAreWrittenAsPrintfWritesThem) {
    std::mt19937_64 hasard(29);
    std::vector<double> valeurs = {0.0, -0.0, 0.5, 1.5, 2.5, 999999.5, 9999995.0, 0.00001, 1e-5, 123456.5,
                                   std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                                   std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::lowest()};
    for (int n = -20000; n <= 20000; ++n)
        valeurs.push_back(n);
    for (double p = 1; p < 1e17; p *= 10)
        for (const double d : {-1.0, 0.0, 1.0})
            for (const double signe : {1.0, -1.0})
                valeurs.push_back(signe * (p + d));
    while (valeurs.size() < 1000000) {
        const uint64_t bits = hasard();
        valeurs.push_back(std::bit_cast<float>(static_cast<uint32_t>(bits)));
        valeurs.push_back(std::bit_cast<double>(bits));
        valeurs.push_back(static_cast<double>(static_cast<int64_t>(bits) >> 40) / 64.0);
        valeurs.push_back(static_cast<float>(static_cast<int32_t>(bits >> 32) % 200000) / 1000.0f);
    }
    int differents = 0;
    char attendu[512];
    // The two precisions the files use, in turn for each group of four.
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        const int precision = (i / 4) % 2 ? 4 : 6;
        std::snprintf(attendu, sizeof attendu, "%.*g", precision, valeurs[i]);
        std::string texte = "x";
        AppendGeneral(texte, valeurs[i], precision);
        if (texte != std::string("x") + attendu && differents++ < 10)
            ADD_FAILURE() << attendu << " written " << texte.substr(1);
    }
    EXPECT_EQ(differents, 0);
    // Decimals that end in a 5 one digit past either precision, read as doubles and as floats
    // (just above or below the tie, or on it), across the exponents of both notations; and
    // subnormal doubles, whose shortest decimal is far from the value.
    std::vector<double> bords = {std::numeric_limits<double>::denorm_min(), -4.9406564584124654e-324,
                                 2.2250738585072009e-308, std::numeric_limits<double>::min()};
    for (int k = -12; k <= 12; ++k)
        for (long long chiffres : {1234565LL, 9999995LL, 1000005LL, 12345LL, 99995LL, 10005LL, 5LL, 15LL})
            for (long long signe : {1LL, -1LL}) {
                const double v = static_cast<double>(signe * chiffres) * std::pow(10.0, k);
                bords.insert(bords.end(), {v, static_cast<double>(static_cast<float>(v)), std::nextafter(v, 0.0)});
            }
    for (const double v : bords)
        for (const int precision : {4, 6}) {
            std::snprintf(attendu, sizeof attendu, "%.*g", precision, v);
            std::string texte;
            AppendGeneral(texte, v, precision);
            EXPECT_EQ(texte, attendu) << precision;
        }
    for (const long long n : {0LL, -1LL, 7LL, -2147483648LL, 2147483647LL, 1234567890123LL}) {
        std::string texte;
        AppendInt(texte, n);
        EXPECT_EQ(texte, FormatString("%lld", n));
    }
}

TEST(Cursor, SystemIdsAndMissingResourcesGiveQtCursors) {
    EXPECT_EQ(TCursor(IDC_CROSS).ToQCursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(TCursor(IDC_WAIT).ToQCursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(TCursor("PAS_DE_CURSEUR").ToQCursor().shape(), Qt::ArrowCursor);
}

} // namespace
