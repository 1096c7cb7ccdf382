/*
 * Hands POST requests from the main thread to one worker and brings the replies back. `post`
 * queues the completion in `waiting` and the request in `requests`; the worker performs the front
 * request with libcurl, queues the response and posts `completeOne` to the director. Both sides
 * keep the same order, so the oldest response belongs to the oldest waiting entry. The mutex
 * guards the requests, the responses and the two flags, while `waiting` belongs to the main thread
 * and needs no lock.
 */
#include "engine/system/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/Director.h"
#include "engine/system/Log.h"

namespace engine::http {
namespace {

constexpr long kConnectTimeoutSeconds = 15;

// What the curl callbacks share during one exchange. The request is only referred to, so it must
// outlive the transfer.
struct Transfer {
    const Request& request;
    std::stop_token stop;
    Response response;
};

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // Taking fewer bytes than offered makes libcurl fail the transfer. With a limit of 100 and 90
    // bytes held, a chunk of 10 is accepted and one of 11 is not.
    if (transfer.response.body.size() + count > transfer.request.maxReplyBytes) return 0;
    transfer.response.body.append(bytes, count);
    return count;
}

int shouldAbort(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->stop.stop_requested() ? 1 : 0;
}

Response perform(const Request& request, std::stop_token stop) {
    Transfer transfer{request, std::move(stop)};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    // A header name without a value removes that header, so libcurl does not hold back a large
    // body to wait for the server's consent.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    // libcurl does not copy the body, and the explicit size lets it contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Keeps libcurl from using signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // The progress callback, through which a stop ends a running transfer, is not called unless
    // this is switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, shouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // A proxy from the environment could not reach a server on this machine.
    if (request.url.starts_with("http://127.0.0.1")) curl_easy_setopt(curl, CURLOPT_PROXY, "");

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
    transfer.response.succeeded = result == CURLE_OK && status >= 200 && status < 300;
    if (result != CURLE_OK) {
        log("request \"{}\" failed: {}", request.tag, curl_easy_strerror(result));
        // Part of a reply may have arrived before the failure. A complete reply with a status such
        // as 404 keeps its body.
        transfer.response.body.clear();
    } else if (!transfer.response.succeeded) {
        log("request \"{}\" was answered with status {}", request.tag, status);
    }
    return std::move(transfer.response);
}

/// The worker thread and its queues. Completions may hold nodes, so they never leave the main thread.
class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        worker = std::jthread([this](std::stop_token stop) { work(stop); });
    }

    void post(Request request, std::weak_ptr<void> owner, Completion completion) {
        waiting.push_back({std::move(owner), std::move(completion)});
        const std::lock_guard lock(mutex);
        requests.push_back(std::move(request));
        changed.notify_all();
    }

    int inFlight() const { return static_cast<int>(waiting.size()); }

    void waitForReplies() {
        std::unique_lock lock(mutex);
        if (requests.empty()) return;
        awaited = true;
        changed.notify_all();
        // A request leaves the queue only after its exchange, so an empty queue means that none is
        // still running.
        changed.wait(lock, [this] { return requests.empty(); });
        awaited = false;
    }

    void enterLockstep() {
        const std::lock_guard lock(mutex);
        lockstep = true;
    }

    /// Runs the completion of the oldest finished request, if there is one.
    void completeOne() {
        std::unique_lock lock(mutex);
        if (responses.empty()) return;
        const Response response = std::move(responses.front());
        responses.pop_front();
        // The completion may call `post`, which takes the same mutex, so it must run unlocked. Its
        // entry is removed first, so `inFlight` no longer counts it by then.
        lock.unlock();
        const Waiting first = std::move(waiting.front());
        waiting.pop_front();
        if (first.completion && !first.owner.expired()) first.completion(response);
    }

private:
    struct Waiting {
        std::weak_ptr<void> owner;
        Completion completion;
    };

    void work(std::stop_token stop);

    std::deque<Waiting> waiting;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Request> requests;
    std::deque<Response> responses;
    bool lockstep = false;
    bool awaited = false;
    std::jthread worker;  // last, so that it is joined before the queues go
};

std::unique_ptr<Client>& client() {
    static std::unique_ptr<Client> instance;
    return instance;
}

Client& startedClient() {
    if (!client()) client() = std::make_unique<Client>();
    return *client();
}

void Client::work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // In lockstep, requests stay queued until `waitForReplies` sets `awaited`.
    const auto hasWork = [this] { return !requests.empty() && (awaited || !lockstep); };
    // The wait also wakes for a stop, but still returns true if there is work, hence the second
    // test.
    while (changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        // Copied, because the original stays at the front while the lock is released.
        const Request request = requests.front();
        lock.unlock();
        Response response = perform(request, stop);
        lock.lock();
        if (stop.stop_requested()) return;
        responses.push_back(std::move(response));
        // Posted before the lock is released, so a thread leaving `waitForReplies` finds the
        // completion already queued. The client is looked up again when it runs, since `shutDown`
        // may have come in between.
        director().post([] {
            if (client()) client()->completeOne();
        });
        requests.pop_front();
        changed.notify_all();
    }
}

}  // namespace

void post(Request request, std::weak_ptr<void> owner, Completion completion) {
    startedClient().post(std::move(request), std::move(owner), std::move(completion));
}

int inFlight() {
    return client() ? client()->inFlight() : 0;
}

void waitForReplies() {
    if (client()) client()->waitForReplies();
}

void enterLockstep() {
    startedClient().enterLockstep();
}

// Destroying the client asks the worker to stop, which aborts a running transfer, and joins it.
// Completions not yet run are dropped.
void shutDown() {
    client().reset();
}

}  // namespace engine::http
