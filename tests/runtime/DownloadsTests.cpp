/*
 * Tests how downloaded replies become files. Covered are the file name taken from
 * Content-Disposition, the default caches directory, and where storeDownload places a reply
 * beneath the caches directory by request path. Also covered is how a storage failure is reported.
 * The fixture points the caches directory at a fresh temporary folder before each test and clears
 * the override afterwards. Its store() helper calls storeDownload directly with a fabricated GET
 * request and a 200 response. The first fixture test instead goes through a loopback server and a
 * URL-session builder.
 */
#include "runtime/Downloads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "loopback/LoopbackHTTPServer.h"
#include "runtime/ResponseProcessing.h"
#include "tests/runtime/BuilderRun.h"
#include "tests/support/TemporaryDirectory.h"

using namespace QuorvaneRuntime;
namespace fs = std::filesystem;

namespace {

ClientContext& downloadClient() {
    // The client name shows up in temporary file names; store() passes the same name to
    // storeDownload explicitly.
    static ClientContext context("DownloadClient", URLSessionRequestBuilderFactory::maker());
    return context;
}

std::string contentOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    // Reads the whole file in binary mode; a missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

class DownloadsTests : public ::testing::Test {
protected:
    void SetUp() override { setCachesDirectory(caches()); }
    // Passing std::nullopt removes the override, so later tests fall back to the default
    // directory.
    void TearDown() override { setCachesDirectory(std::nullopt); }

    fs::path caches() const { return root.path() / "caches"; }

    std::expected<FileURL, std::shared_ptr<const Error>> store(std::string url, std::optional<std::string> data,
                                                               Headers headers = {}) {
        URLRequest request{std::move(url), "GET", {}, std::nullopt, {}};
        URLResponse response{request.url, 200, std::move(headers)};
        std::optional<std::vector<std::uint8_t>> bytes;
        // Absent data stays std::nullopt rather than becoming an empty vector, so storeDownload
        // sees a reply without a body.
        if (data) bytes = std::vector<std::uint8_t>(data->begin(), data->end());
        return storeDownload(bytes, request, response, "DownloadClient");
    }

    test_support::TemporaryDirectory root;
};

}  // namespace

TEST(DownloadFileNameTests, TakesAPlainBaseNameFromContentDisposition) {
    struct Case {
        std::optional<std::string> header;
        std::optional<std::string> name;
    };
    // Only the first filename parameter counts. Directory parts are stripped whether they are
    // separated by / or by backslashes. A name of .. or one ending in a separator gives no name,
    // and control characters such as 0x01 and DEL are removed.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt},
        {"attachment", std::nullopt},
        {"attachment; filename=\"report.pdf\"", "report.pdf"},
        {"inline; name=x; filename=\"a b.pdf\"; filename=other.txt", "a b.pdf"},
        {"attachment; filename=../../notes.txt", "notes.txt"},
        {"attachment; filename=\"..\\\\..\\\\win.ini\"", "win.ini"},
        {"attachment; filename=\"..\"", std::nullopt},
        {"attachment; filename=\"dir/\"", std::nullopt},
        {"attachment; filename=\"bad\x01na\x7Fme.txt\"", "badname.txt"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(getFileName(testCase.header), testCase.name) << testCase.header.value_or("<none>");
    }
}

TEST(DownloadCachesTests, TheDefaultCachesDirectoryFollowsXDGCacheHome) {
    const char* saved = std::getenv("XDG_CACHE_HOME");
    std::string previous = saved ? saved : "";
    // An absolute XDG_CACHE_HOME is used with QuorvaneSDK appended; a relative one is ignored.
    setenv("XDG_CACHE_HOME", "/var/tmp/cache-home", 1);
    EXPECT_EQ(cachesDirectory(), fs::path("/var/tmp/cache-home/QuorvaneSDK"));
    setenv("XDG_CACHE_HOME", "relative/not/allowed", 1);
    EXPECT_NE(cachesDirectory(), fs::path("relative/not/allowed/QuorvaneSDK"));
    if (saved) {
        setenv("XDG_CACHE_HOME", previous.c_str(), 1);
    } else {
        unsetenv("XDG_CACHE_HOME");
    }
}

TEST_F(DownloadsTests, StoresTheReplyUnderTheRequestPathAndItsFileName) {
    test_support::LoopbackHTTPServer server;
    server.handle("GET", "/api/files/42", [](const httplib::Request& request, httplib::Response& response) {
        // HTTP/2 would deliver the name in lower case.
        if (request.has_param("named")) {
            response.set_header("content-disposition", "attachment; filename=\"report.pdf\"");
        }
        response.set_content("%PDF-1.7", "application/pdf");
    });
    server.start();
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("downloads");
    auto download = [&](std::optional<Parameters> parameters) {
        return builderrun::execute(
            builderrun::makeBuilder<FileURL>(downloadClient(), "GET", server.baseURL() + "/api/files/42", parameters),
            queue);
    };

    auto named = download(Parameters{{"named", true}});
    ASSERT_TRUE(named.result);
    // The returned path has its symlinks resolved, so the expected path is built from the
    // canonical caches path.
    auto canonicalCaches = fs::canonical(caches());
    // The request path /api/files/42 becomes folders under the caches directory, and the header's
    // name becomes the file name.
    EXPECT_EQ(named.result->body.path, canonicalCaches / "api/files/42/report.pdf");
    EXPECT_EQ(contentOf(named.result->body.path), "%PDF-1.7");

    auto first = download(std::nullopt);
    auto second = download(std::nullopt);
    ASSERT_TRUE(first.result && second.result);
    EXPECT_EQ(first.result->body.path.parent_path(), canonicalCaches / "api/files/42");
    // Without a file name each reply gets a temporary name: the 19-character prefix
    // tmp.DownloadClient. plus 36 more characters, different for two downloads of the same URL.
    EXPECT_EQ(first.result->body.path.filename().string().rfind("tmp.DownloadClient.", 0), 0u);
    EXPECT_EQ(first.result->body.path.filename().string().size(), 19u + 36u);
    EXPECT_NE(first.result->body.path, second.result->body.path);
    EXPECT_EQ(contentOf(second.result->body.path), "%PDF-1.7");
}

TEST_F(DownloadsTests, ReplacesAnExistingFileAndLeavesNoTemporaryFileBehind) {
    ASSERT_TRUE(store("http://h/api/doc", "old", {{"Content-Disposition", "filename=doc.txt"}}));
    auto stored = store("http://h/api/doc", "new", {{"Content-Disposition", "filename=doc.txt"}});

    ASSERT_TRUE(stored);
    EXPECT_EQ(contentOf(stored->path), "new");
    // A single entry in the folder shows the second write replaced doc.txt and left no temporary
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(stored->path.parent_path()), {}), 1);
}

TEST_F(DownloadsTests, RefusesDestinationsOutsideTheCachesDirectory) {
    auto outside = root.path() / "outside";
    fs::create_directories(outside);
    fs::create_directories(caches());
    fs::create_directory_symlink(outside, caches() / "link");

    // The percent-encoded dots decode to .. and climb out of the caches directory, and the link
    // paths resolve through a symlink to a folder outside it. Each one is refused with a
    // GeneralError before anything is written.
    for (std::string url : {"http://h/api/%2E%2E/%2e%2e/outside", "http://h/link/nested", "http://h/link"}) {
        auto stored = store(url, "payload", {{"Content-Disposition", "filename=escaped.txt"}});
        ASSERT_FALSE(stored) << url;
        EXPECT_NE(stored.error()->as<GeneralError>(), nullptr) << url;
    }
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_FALSE(fs::exists(root.path() / "escaped.txt"));
}

TEST_F(DownloadsTests, NamesTooLongForTheFileSystemFailWithTheirCode) {
    // A 300-character name exceeds what the file system allows for one path component, so storing
    // fails with filename_too_long inside a DownloadStorageError. The last case puts the long text
    // in the file name instead of a folder.
    const std::string tooLong(300, 'a');
    for (std::string url : {"http://h/" + tooLong + "/doc", "http://h/api/" + tooLong + "/nested/doc"}) {
        auto stored = store(url, "payload", {{"Content-Disposition", "filename=doc.txt"}});
        ASSERT_FALSE(stored) << url;
        auto* failure = stored.error()->as<DownloadStorageError>();
        ASSERT_NE(failure, nullptr) << url;
        EXPECT_EQ(failure->error, std::errc::filename_too_long) << failure->error.message();
    }
    auto longName = store("http://h/api/doc", "payload", {{"Content-Disposition", "filename=" + tooLong}});
    ASSERT_FALSE(longName);
    ASSERT_NE(longName.error()->as<DownloadStorageError>(), nullptr);
    EXPECT_EQ(longName.error()->as<DownloadStorageError>()->error, std::errc::filename_too_long);
}

TEST_F(DownloadsTests, FailuresToStoreAreCode400WithTheReply) {
    fs::create_directories(caches());
    // A plain file named api sits where the api folder must be created, so storing fails.
    std::ofstream(caches() / "api") << "a file where a folder belongs";
    RawReply blocked;
    blocked.request = URLRequest{"http://h/api/doc", "GET", {}, std::nullopt, {}};
    blocked.response = URLResponse{"http://h/api/doc", 200, {}};
    blocked.data = std::vector<std::uint8_t>{'x'};

    auto noFolder = processDecodableRequestResponse<FileURL>(blocked, downloadClient());
    ASSERT_FALSE(noFolder);
    // Storage failures come back as code 400 even though the response said 200, and they keep the
    // reply's bytes and response for the caller.
    EXPECT_EQ(noFolder.error().code, 400);
    EXPECT_EQ(noFolder.error().data, blocked.data);
    EXPECT_TRUE(noFolder.error().response);
    EXPECT_NE(noFolder.error().error->as<DownloadStorageError>(), nullptr);

    auto withoutBytes = blocked;
    withoutBytes.data.reset();
    auto noData = processDecodableRequestResponse<FileURL>(withoutBytes, downloadClient());
    ASSERT_FALSE(noData);
    EXPECT_EQ(noData.error().code, 400);
    // Without bytes the failure is DownloadException::responseDataMissing, still with code 400.
    EXPECT_EQ(*noData.error().error->as<DownloadException>(), DownloadException::responseDataMissing);

    auto withoutURL = blocked;
    withoutURL.request->url.clear();
    auto noURL = processDecodableRequestResponse<FileURL>(withoutURL, downloadClient());
    ASSERT_FALSE(noURL);
    // An empty request URL is reported as requestMissingURL.
    EXPECT_EQ(*noURL.error().error->as<DownloadException>(), DownloadException::requestMissingURL);
}
