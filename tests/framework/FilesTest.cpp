/*
 * Checks record files, stream reading and the AES cipher, mostly by feeding them damaged or wrong
 * input and expecting a refusal. The file tests work in the fixture's data folder, and the openssl
 * command line decrypts one file as an independent witness of its format.
 */
#include "framework/Configuration.h"
#include "framework/io/AES.h"
#include "framework/io/IO.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

using namespace ::testing;
using Brightfall::Crypto::AES;
using Brightfall::Crypto::CryptographicError;
using FilesTest = EngineTest;
using Names = std::vector<std::string>;

TEST_F(FilesTest, ARecordReadsBackOnlyWholeAndAsItsOwnType)
{
    ASSERT_TRUE(IO::SerializeToFile(Names{"Aldith", "Berrin", "Cael"}, "names"));
    ASSERT_TRUE(IO::SerializeToFile(Names{"Dova"}, "names"));
    // The byte 0xFF is never valid UTF-8, so this write is refused, and the next line shows that
    // the former record is still there.
    EXPECT_FALSE(IO::SerializeToFile(Names{"\xFF"}, "names"));
    EXPECT_EQ(IO::DeserializeFromFile<Names>("names"), Names{"Dova"});
    EXPECT_FALSE(IO::DeserializeFromFile<std::set<std::string>>("names"));
    EXPECT_FALSE(IO::DeserializeFromFile<Names>("missing"));
    EXPECT_FALSE(IO::SerializeToFile(Names{}, "names", DataFolder() / "missing"));

    const std::string good = IO::ReadFileToString(DataFolder() / "names").value();
    // An empty file, a last byte cut off, and one letter changed at the same length, which a
    // length check alone would miss.
    for (const std::string& damaged :
         {std::string(), good.substr(0, good.size() - 1), Strings::Replace(good, "Dova", "Dove")})
    {
        IO::WriteFile(DataFolder() / "names", damaged);
        EXPECT_FALSE(IO::DeserializeFromFile<Names>("names")) << damaged;
    }
    EXPECT_EQ(IO::DeserializeFromString<int>(IO::SerializeObjectToString(42)), 42);
}

TEST_F(FilesTest, AShortReadIsAFailure)
{
    struct Shrinking : std::stringbuf
    {
        // The stream claims a length of 10 while it holds 3 bytes, so the read comes up short.
        pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override { return 10; }
    } buffer;
    buffer.str("abc");
    std::istream stream(&buffer);
    EXPECT_THROW(IO::ReadFully(stream), std::runtime_error);
}

TEST_F(FilesTest, OpenSslReadsWhatTheCipherWroteUnderTheConfiguredSalt)
{
    IO::WriteFile(DataFolder() / "config.json", R"({"cipherSalt": "sel de Guérande"})");
    IO::WriteFile(DataFolder() / "plain", "the toll is three coins");
    AES("pass phrase", std::nullopt).EncryptFile(DataFolder() / "plain", DataFolder() / "sealed");

    // The key is the SHA-256 of pass phrase and salt joined in UTF-16LE. The first 16 bytes of the
    // file are the IV, and the ciphertext starts at byte 17.
    const std::string script = Format(
        "cd {0} && key=$(printf 'pass phrasesel de Guérande' | iconv -f UTF-8 -t UTF-16LE | sha256sum | cut -c1-64) && "
        "iv=$(head -c16 sealed | od -An -v -tx1 | tr -d ' \\n') && "
        "tail -c+17 sealed | openssl enc -d -aes-256-cbc -K $key -iv $iv | cmp - plain",
        DataFolder().string());
    EXPECT_EQ(std::system(script.c_str()), 0);
    EXPECT_FALSE(Configuration::Text("rulesPassPhrase").empty());
}

TEST(AesTest, RoundTripsAndRefusesBadInput)
{
    const AES aes("12345678", "saltsalt");
    EXPECT_EQ(aes.Decrypt(aes.Encrypt("péage 😀")), "péage 😀");
    const Bytes sealed = aes.Encrypt(Bytes());
    // An empty text still takes 16 bytes of IV and one full block of 16 for padding.
    EXPECT_EQ(sealed.size(), 32u);
    EXPECT_NE(sealed, aes.Encrypt(Bytes()));
    EXPECT_THAT(aes.Decrypt(sealed), IsEmpty());

    // 16 bytes hold an IV and no block; 33 leave one byte over after the IV and a block.
    for (const std::size_t size : {0, 15, 16, 33})
        EXPECT_THROW(aes.Decrypt(Bytes(size)), CryptographicError) << size;
    EXPECT_THAT([] { AES("1234567", "x"); }, ThrowsMessage<CryptographicError>(StartsWith("Password must")));
    EXPECT_THAT([] { AES("12345678", "x"); }, ThrowsMessage<CryptographicError>(StartsWith("Salt must")));
    EXPECT_THROW(AES{Bytes(16)}, CryptographicError);
}

} // namespace
} // namespace tg
