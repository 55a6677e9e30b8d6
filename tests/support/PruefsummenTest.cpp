#include "support/Base64.h"
#include "support/Md5.h"
#include "support/Sha256.h"

#include <gtest/gtest.h>

#include <string>

using namespace quotaro;

namespace {

struct TVektor {
    std::string eingabe;
    const char* erwartet;
};

// RFC 1321, appendix A.5.
TEST(Md5, VektorenDesStandards)
{
    const TVektor faelle[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Md5Hex(f.eingabe), f.erwartet) << f.eingabe;
}

// FIPS 180-4's examples (one and two blocks, a million "a"), and lengths
// around the padding's edge at 55 and 56 bytes.
TEST(Sha256, VektorenDesStandards)
{
    const TVektor faelle[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Sha256Hex(f.eingabe), f.erwartet) << f.eingabe.substr(0, 60);
    EXPECT_EQ(Sha256("abc").size(), 32u);
}

// RFC 4648, section 10, and what mail does to it: line ends and blanks
// between the signs, a padded chunk followed by another, bits left over.
TEST(Base64, VektorenUndMailformen)
{
    const TVektor faelle[] = {
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"},
        {"Zm9vYmE=", "fooba"},
        {"Zm9vYmFy", "foobar"},
        {"Zm9v\r\nYmFy\n", "foobar"},
        {"Zm 9v\tYm*Fy", "foobar"},
        {"Zg==Zm8=", "f\x06"
                     "f"},
        {"Zm9vY", "foo"},
        {"+/+/", "\xfb\xff\xbf"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(LiesBase64(f.eingabe), f.erwartet) << f.eingabe;
}

} // namespace
