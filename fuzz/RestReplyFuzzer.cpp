// A raw REST reply (status, headers, body) read by every kind of result: a record, an optional
// record, text, and a downloaded file. Failures carry the reply's status; a stored download
// lies inside the caches directory and holds exactly the reply's bytes.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "QuorvaneAPIAcceptor/Models/Customer.h"
#include "fuzz/FuzzCheck.h"
#include "runtime/ClientContext.h"
#include "runtime/Downloads.h"
#include "runtime/ResponseProcessing.h"

namespace fs = std::filesystem;
using namespace QuorvaneRuntime;

namespace {

ClientContext& client() {
    static ClientContext context("FuzzClient");
    return context;
}

// A fresh directory of this process, made once and emptied after each input.
const fs::path& caches() {
    static const fs::path directory = [] {
        auto made = fs::temp_directory_path() / ("quorvane-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made);
        setCachesDirectory(made);
        return made;
    }();
    return directory;
}

struct Input {
    std::int64_t status;
    std::string path;
    std::optional<std::string> contentDisposition;
    std::vector<std::uint8_t> body;
};

// Byte 0: the status; then the URL path up to a newline, an optional Content-Disposition value
// up to the next newline (when byte 1 is odd), and the body.
std::optional<Input> readInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return std::nullopt;
    static constexpr std::int64_t statuses[] = {200, 201, 204, 299, 300, 304, 400, 404, 500, 0, -1, 999};
    Input input;
    input.status = statuses[data[0] % std::size(statuses)];
    bool withDisposition = data[1] % 2 == 1;
    std::string_view rest = fuzz::textOf(data + 2, size - 2);
    auto line = [&] {
        auto end = std::min(rest.find('\n'), rest.size());
        std::string taken(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return taken;
    };
    input.path = line();
    if (withDisposition) input.contentDisposition = line();
    input.body.assign(rest.begin(), rest.end());
    return input;
}

template <typename T>
void checkFailureCarriesStatus(const std::expected<Response<T>, ErrorResponse>& result, std::int64_t status) {
    bool successful = client().configuration.successfulStatusCodeRange().contains(status);
    if (!successful) {
        FUZZ_CHECK(!result && result.error().code == status, "an unsuccessful status did not fail with its code");
    } else if (!result) {
        FUZZ_CHECK(result.error().code == status || result.error().code == 400, "a failure with another code");
    }
}

void checkDownload(const RawReply& reply, std::int64_t status) {
    auto stored = processDecodableRequestResponse<FileURL>(reply, client());
    checkFailureCarriesStatus(stored, status);
    if (!stored) return;
    auto path = stored->body.path;
    auto root = fs::canonical(caches());
    auto relative = path.lexically_normal().lexically_relative(root);
    FUZZ_CHECK(!relative.empty() && *relative.begin() != "..", "stored outside the caches: " + path.string());
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> content((std::istreambuf_iterator<char>(file)), {});
    FUZZ_CHECK(content == *reply.data, "the stored file differs from the reply");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = readInput(data, size);
    if (!input) return 0;
    caches();

    RawReply reply;
    reply.request = URLRequest{"http://127.0.0.1/" + input->path, "GET", {}, std::nullopt, {}};
    Headers headers{{"Content-Type", "application/json"}};
    if (input->contentDisposition) headers["Content-Disposition"] = *input->contentDisposition;
    reply.response = URLResponse{reply.request->url, input->status, headers};
    reply.data = input->body;

    auto record = processDecodableRequestResponse<QuorvaneAPIAcceptor::Customer>(reply, client());
    checkFailureCarriesStatus(record, input->status);
    auto optional = processDecodableRequestResponse<std::optional<QuorvaneAPIAcceptor::Customer>>(reply, client());
    checkFailureCarriesStatus(optional, input->status);
    if (record && optional) FUZZ_CHECK(optional->body && *optional->body == record->body, "optional read differs");
    auto text = processDecodableRequestResponse<std::string>(reply, client());
    checkFailureCarriesStatus(text, input->status);
    checkDownload(reply, input->status);

    std::error_code error;
    for (const auto& entry : fs::directory_iterator(caches(), error)) fs::remove_all(entry.path(), error);
    return 0;
}
