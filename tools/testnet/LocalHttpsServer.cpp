/*
 * Runs a loopback HTTP or HTTPS server around a caller's handler. The constructor binds the
 * socket, issues a throwaway CA and server certificate when TLS is on, and starts an accept thread
 * that gives each connection a worker thread. A worker reads requests from a byte buffer, passes
 * them to the handler and writes the replies until the connection has to end. The mutex guards the
 * request log, the open sockets and the worker list, and the destructor relies on that when it
 * shuts everything down in a fixed order.
 */
#include "tools/testnet/LocalHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace TestNet {
namespace {

EVP_PKEY* NewKey() { return EVP_EC_gen("P-256"); }

// Both certificates go into the context because "hash" is computed from the subject's key and
// "keyid" is read from the issuer.
void AddExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("bad certificate extension");
    // Position -1 appends the extension. The certificate stores its own copy, so ext is still ours
    // to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A null issuer makes a self-signed certificate: the subject doubles as issuer and its own key
// signs. The caller owns the result and must free it.
X509* MakeCert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey, bool ca, const std::string& san) {
    static std::atomic<long> serial{1};
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    // Valid from an hour ago until a day from now, so a slightly slow clock does not reject a
    // fresh certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
    X509* signer = issuer ? issuer : cert;
    // Has to follow the subject name, because a self-signed certificate copies its issuer name
    // from itself.
    X509_set_issuer_name(cert, X509_get_subject_name(signer));
    if (ca) {
        AddExt(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExt(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        // The server certificate's "keyid:always" looks this identifier up in the CA; without it
        // that extension could not be built and AddExt would throw.
        AddExt(cert, signer, NID_subject_key_identifier, "hash");
    } else {
        AddExt(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExt(cert, signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExt(cert, signer, NID_ext_key_usage, "serverAuth");
        AddExt(cert, signer, NID_subject_alt_name, san.c_str());
        AddExt(cert, signer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last because the signature covers every field and extension set above.
    X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256());
    return cert;
}

// Appends whatever one read yields, up to 4096 bytes. False covers a closed peer, an error and the
// receive time-out alike, and callers end the connection on each.
bool ReadSome(SSL* ssl, int fd, std::string& into) {
    char buf[4096];
    int n = ssl ? SSL_read(ssl, buf, sizeof buf) : static_cast<int>(::recv(fd, buf, sizeof buf, 0));
    if (n <= 0) return false;
    into.append(buf, static_cast<size_t>(n));
    return true;
}

bool WriteAll(SSL* ssl, int fd, const std::string& data) {
    size_t off = 0;
    // One call may take only part of the data, so the loop resumes at off until the rest is sent.
    while (off < data.size()) {
        int n = ssl ? SSL_write(ssl, data.data() + off, static_cast<int>(data.size() - off))
                    : static_cast<int>(::send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL));
        if (n <= 0) return false;
        off += static_cast<size_t>(n);
    }
    return true;
}

const char* Reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

// Returns the first match. A missing header and one with an empty value both give an empty string.
std::string ServerRequest::Header(const std::string& lowerName) const {
    for (auto& [k, v] : headers)
        if (k == lowerName) return v;
    return {};
}

LocalHttpsServer::LocalHttpsServer(Handler handler, ServerOptions options)
    : handler_(std::move(handler)), options_(std::move(options)) {
    // A client that hangs up early (time-outs, refused certificates) must not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    if (::inet_pton(AF_INET, options_.bindAddress.c_str(), &addr.sin_addr) != 1)
        throw std::runtime_error("not an IPv4 address: " + options_.bindAddress);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below.
    addr.sin_port = htons(static_cast<uint16_t>(options_.port));
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("cannot listen on " + options_.bindAddress + ":" + std::to_string(options_.port));
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);

    if (options_.tls) {
        EVP_PKEY* caKey = NewKey();
        X509* caCert = MakeCert(caKey, "Roadvex Test CA", nullptr, nullptr, true, "");
        EVP_PKEY* key = NewKey();
        std::string san;
        for (auto& n : options_.altNames) san += (san.empty() ? "" : ",") + n;
        X509* cert = MakeCert(key, "127.0.0.1", caCert, caKey, false, san);

        static std::atomic<int> counter{0};
        // The process id and counter keep the files of parallel test runs, and of several servers
        // in one process, apart.
        caFile_ = !options_.caFile.empty()
                      ? options_.caFile
                      : (std::filesystem::temp_directory_path() /
                         ("roadvex-test-ca-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".pem"))
                            .string();
        FILE* f = std::fopen(caFile_.c_str(), "w");
        if (!f) throw std::runtime_error("cannot write the CA to " + caFile_);
        PEM_write_X509(f, caCert);
        std::fclose(f);

        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx, cert);
        SSL_CTX_use_PrivateKey(ctx, key);
        sslCtx_ = ctx;
        // The context took its own references to the certificate and key, so the local ones can
        // go.
        X509_free(cert);
        X509_free(caCert);
        EVP_PKEY_free(key);
        EVP_PKEY_free(caKey);
    }
    // Started last, since the new thread reads the socket and the TLS context set up above.
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

// The accept thread is joined first so that no new worker can appear. Shutting the sockets down
// then wakes workers blocked in a read, and they are joined without the mutex because each needs
// it to finish.
LocalHttpsServer::~LocalHttpsServer() {
    stop_ = true;
    stopped_.notify_all();
    if (acceptThread_.joinable()) acceptThread_.join();
    {
        std::lock_guard lock(mutex_);
        for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
    }
    for (auto& w : workers_) w.join();
    ::close(listenFd_);
    if (sslCtx_) SSL_CTX_free(static_cast<SSL_CTX*>(sslCtx_));
    // Only the generated temporary file is removed; a path the caller chose stays.
    if (!caFile_.empty() && options_.caFile.empty()) std::filesystem::remove(caFile_);
}

std::string LocalHttpsServer::BaseUrl() const {
    return std::string(options_.tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

std::vector<ServerRequest> LocalHttpsServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpsServer::AcceptLoop() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms limit lets the loop notice stop_ even when no client connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        timeval tv{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        // Answers go out at once: with the connection kept open, Nagle would hold a reply back
        // until the client's delayed acknowledgement.
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::lock_guard lock(mutex_);
        // Registered before the worker starts; otherwise a quick worker could remove its
        // descriptor before it was added and leave a stale number behind.
        openFds_.push_back(fd);
        int connection = ++connections_;
        workers_.emplace_back([this, fd, connection] { Serve(fd, connection); });
    }
}

void LocalHttpsServer::Serve(int fd, int connection) {
    SSL* ssl = nullptr;
    // Removing the descriptor and closing it under one lock keeps the destructor from shutting
    // down a number the system has since reused.
    auto done = [&] {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        std::lock_guard lock(mutex_);
        openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
        ::close(fd);
    };
    if (sslCtx_) {
        ssl = SSL_new(static_cast<SSL_CTX*>(sslCtx_));
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) <= 0) {  // a client that refused our certificate ends here
            ERR_clear_error();
            done();
            return;
        }
    }
    // One connection carries requests until the client closes it, asks to, or goes quiet (the
    // receive time-out): a new TLS handshake per request would cost more than the answer.
    std::string data;
    for (;;) {
        size_t headerEnd;
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos)
            if (!ReadSome(ssl, fd, data)) return done();

        ServerRequest req;
        req.connection = connection;
        std::string head = data.substr(0, headerEnd);
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
        // from 4. With a single space the version is not "HTTP/1.1", and the connection closes
        // after the reply.
        size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
        req.method = first.substr(0, sp1);
        req.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
        std::string version = sp2 == std::string::npos ? std::string() : first.substr(sp2 + 1);
        size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            size_t e = head.find("\r\n", pos);
            if (e == std::string::npos) e = head.size();
            std::string line = head.substr(pos, e - pos);
            size_t c = line.find(':');
            if (c != std::string::npos) {
                std::string k = line.substr(0, c);
                std::transform(k.begin(), k.end(), k.begin(), [](unsigned char ch) { return std::tolower(ch); });
                std::string v = line.substr(c + 1);
                v.erase(0, v.find_first_not_of(' '));
                req.headers.emplace_back(k, v);
            }
            pos = e + 2;
        }
        size_t want = 0;
        if (auto cl = req.Header("content-length"); !cl.empty()) {
            char* end = nullptr;
            unsigned long long n = std::strtoull(cl.c_str(), &end, 10);
            // The whole value must be a number; 8 MiB exactly is still accepted.
            if (*end != '\0' || n > 8u * 1024 * 1024) return done();  // a broken or huge length ends the exchange
            want = static_cast<size_t>(n);
        }
        // Chunked bodies are not spoken here; such a request gets its answer and the connection ends.
        bool chunked = !req.Header("transfer-encoding").empty();
        std::string rest = data.substr(headerEnd + 4);
        while (rest.size() < want)
            if (!ReadSome(ssl, fd, rest)) return done();
        // Bytes past the body belong to the next request: with a length of 5, "helloGET" gives the
        // body "hello" and leaves "GET" in data.
        req.body = rest.substr(0, want);
        data = rest.substr(want);
        // Logged before the handler runs, so a test can see the request while its reply is still
        // delayed.
        if (options_.keepRequests) {
            std::lock_guard lock(mutex_);
            requests_.push_back(req);
        }

        // Runs on the connection's thread without the mutex, so handlers for different connections
        // may run at the same time.
        ServerReply reply = handler_(req);
        if (reply.delaySeconds > 0) {
            std::unique_lock lock(mutex_);
            // Waiting on the condition instead of sleeping lets shutdown cut a long delay short.
            stopped_.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return stop_.load(); });
        }
        std::string connection = req.Header("connection");
        std::transform(connection.begin(), connection.end(), connection.begin(), [](unsigned char ch) { return std::tolower(ch); });
        // Without a length the client can find the end of the body only when the connection
        // closes, so such a reply cannot keep it open.
        bool keep = version == "HTTP/1.1" && connection != "close" && reply.sendLength && !chunked && !stop_;
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
        for (auto& [k, v] : reply.headers) out += k + ": " + v + "\r\n";
        if (reply.sendLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        if (!keep) out += "Connection: close\r\n";
        out += "\r\n";
        // A HEAD reply still announces the length of the body it leaves out.
        if (req.method != "HEAD") out += reply.body;
        if (!WriteAll(ssl, fd, out) || !keep) return done();
    }
}

} // namespace TestNet
