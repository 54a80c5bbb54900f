/*
 * Checks that a libcurl is accepted only when the TLS library it reports is the OpenSSL this
 * program runs on. A fake library is told what to report, then loaded by path through the code
 * under test, which must return a handle or refuse with a note on stderr.
 */
#include "platform/net/CurlLibrary.h"

#include <gtest/gtest.h>

#include <openssl/crypto.h>

#include <dlfcn.h>
#include <string>

namespace {

TEST(CurlLibraryTest, aLibcurlIsUsedOnlyWhenItsTlsIsThisProgramsOpenSsl)
{
    EXPECT_NE(net::loadCurlLibrary("libcurl.so.4"), nullptr) << "the system's, on the one shared OpenSSL";

    // Kept loaded, so that each load below finds it as told.
    void* fake = dlopen(PW_FAKE_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(fake, nullptr) << dlerror();
    auto* reports = reinterpret_cast<void (*)(char const*)>(dlsym(fake, "fakeCurlReports"));
    ASSERT_NE(reports, nullptr);
    // Asks the OpenSSL loaded at run time for its bare version number, so the accepted case
    // follows the installed one. The string must outlive `cases`, which points into it.
    std::string const ours = std::string("OpenSSL/") + OpenSSL_version(OPENSSL_VERSION_STRING);
    struct Case {
        char const* ssl;
        bool used;
    };
    Case const cases[] = {
        { ours.c_str(), true },
        { "OpenSSL/1.1.1w", false },
        { "GnuTLS/3.7.9", false },
        { nullptr, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.ssl ? c.ssl : "no TLS");
        reports(c.ssl);
        testing::internal::CaptureStderr();
        void* loaded = net::loadCurlLibrary(PW_FAKE_CURL_LIBRARY);
        auto said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded != nullptr, c.used);
        EXPECT_EQ(said.find("is not used") != std::string::npos, !c.used) << said;
        // dlopen counts its users: this gives back the loader's handle, while `fake` keeps the
        // library and what it was told to report.
        if (loaded)
            dlclose(loaded);
    }
    dlclose(fake);
}

}
