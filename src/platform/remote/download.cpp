/*
 * Fetches a URL into memory and reports failures as text in the result. Download first checks the
 * scheme, then sends file URLs to ReadFile and the rest to curl, where Receive collects the body
 * in a Sink and Perform drives the transfer. Both ways keep to the same size limit and look at the
 * cancel flag between steps, and a body is returned only when it is complete.
 */
#include "platform/remote/download.h"

#include "platform/regular_file.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace Platform {

namespace {

constexpr long kStatusOk = 200;
constexpr long kStatusTooManyRequests = 429;
constexpr long kMaxRedirects = 3;
constexpr int kCancelPollMilliseconds = 20;
constexpr double kDefaultPauseSeconds = 60;
constexpr std::size_t kFileChunkBytes = 64 << 10;

// Release is part of the type, so the pointer stores no deleter and calls the matching curl
// function on every way out of a scope.
template <class T, auto Release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// Asks the parser that will make the request, so that the two cannot disagree about the host.
std::string UrlField(const std::string& url, CURLUPart field, unsigned int flags = 0) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    // A URL that does not parse and one without the field both give an empty string.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), field, &text, flags) != CURLUE_OK)
        return {};
    return Handle<char, curl_free>(text).get();
}

bool IsLoopback(const std::string& url) {
    const std::string host = UrlField(url, CURLUPART_HOST);
    // curl keeps the brackets around an IPv6 host, so "::1" alone would not match.
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

struct Sink {
    std::string body;
    std::size_t maxBytes = 0;
};

std::size_t Receive(char* data, std::size_t, std::size_t size, void* userData) {
    Sink& sink = *static_cast<Sink*>(userData);
    // The body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a chunk of 3 is refused; returning fewer bytes than were offered makes curl end
    // with CURLE_WRITE_ERROR.
    if (size > sink.maxBytes - sink.body.size())
        return 0;
    sink.body.append(data, size);
    return size;
}

// Unlike curl_easy_perform, this notices a cancellation at once, so quitting never waits for a silent server.
CURLcode Perform(CURL* request, const std::atomic<bool>& canceled) {
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), request);
    int running = 1;
    while (!canceled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kCancelPollMilliseconds, nullptr);
    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
    // No message is queued if the loop ended before the transfer did, as after a cancellation. The
    // result is copied out here because removing the handle invalidates the message.
    const CURLcode code = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return code;
}

// Read here rather than by curl, whose open call waits for a writer when the path names a pipe, and no time-out or
// cancellation reaches into an open call. Only a regular file is read: a pipe or a device may never end.
DownloadResult ReadFile(const std::string& url, std::size_t maxBytes, const std::atomic<bool>& canceled) {
    DownloadResult result;
    const std::string host = UrlField(url, CURLUPART_HOST);
    const std::string path = UrlField(url, CURLUPART_PATH, CURLU_URLDECODE);
    if ((!host.empty() && host != "localhost") || path.empty()) {
        result.error = "a file URL must name a file on this machine";
        return result;
    }
    FileDescriptor file;
    try {
        file = OpenRegularFile(path, O_RDONLY);
    } catch (const std::runtime_error& error) {
        result.error = error.what();
        return result;
    }
    std::string body;
    for (;;) {
        if (canceled) {
            result.error = "the fetch was canceled";
            return result;
        }
        const std::size_t start = body.size();
        body.resize(start + kFileChunkBytes);
        const ssize_t count = read(file.Get(), body.data() + start, kFileChunkBytes);
        if (count < 0 && errno == EINTR) {
            // Drops the chunk that was not filled, then goes back past the cancel check to read
            // again.
            body.resize(start);
            continue;
        }
        if (count < 0) {
            result.error = fmt::format("cannot read {}: {}", path, std::strerror(errno));
            return result;
        }
        body.resize(start + static_cast<std::size_t>(count));
        // Checked after each read, so the buffer outgrows the limit by one chunk at most.
        if (body.size() > maxBytes) {
            result.error = fmt::format("the answer is longer than {} bytes", maxBytes);
            return result;
        }
        if (count == 0)
            break;
    }
    result.body = std::move(body);
    return result;
}

} // namespace

bool IsTrustedUrl(const std::string& url) {
    const std::string scheme = UrlField(url, CURLUPART_SCHEME);
    return scheme == "https" || scheme == "file" || (scheme == "http" && IsLoopback(url));
}

DownloadResult Download(const std::string& url, std::size_t maxBytes, std::chrono::milliseconds timeout,
                        const std::atomic<bool>& canceled) {
    DownloadResult result;
    if (!IsTrustedUrl(url)) {
        result.error = "the URL is not https, http to this machine or a file";
        return result;
    }
    if (UrlField(url, CURLUPART_SCHEME) == "file")
        return ReadFile(url, maxBytes, canceled);

    // Runs once in the process, on the first call that gets here; C++ makes other threads wait for
    // it.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Handle<CURL, curl_easy_cleanup> request(started == CURLE_OK ? curl_easy_init() : nullptr);
    Sink sink{{}, maxBytes};
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    // A redirect may lead only to https, so even a server on this machine cannot send the request
    // on to plain http or a file.
    curl_easy_setopt(request.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // curl would otherwise use signals for some time-outs, which does not work with several
    // threads.
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise a cancelled request waits for its name lookup to end, however long the name server takes.
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &sink);
    // Plain http is trusted only because it never leaves the machine.
    if (IsLoopback(url))
        curl_easy_setopt(request.get(), CURLOPT_PROXY, "");

    const CURLcode code = Perform(request.get(), canceled);
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_WRITE_ERROR)
        result.error = fmt::format("the answer is longer than {} bytes", maxBytes);
    else if (code != CURLE_OK)
        result.error = curl_easy_strerror(code);
    else if (status != kStatusOk)
        result.error = fmt::format("the server answered with status {}", status);
    else
        result.body = std::move(sink.body);

    // Looked at apart from the error, as a 429 has already set one above. A Retry-After of 120
    // gives 120; without the header curl reports 0 and the pause is 60.
    if (status == kStatusTooManyRequests) {
        curl_off_t seconds = 0;
        curl_easy_getinfo(request.get(), CURLINFO_RETRY_AFTER, &seconds);
        result.retryAfterSeconds = seconds > 0 ? static_cast<double>(seconds) : kDefaultPauseSeconds;
    }
    return result;
}

} // namespace Platform
