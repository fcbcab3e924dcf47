#pragma once
// One libcurl transfer handle with the settings every network call of the program shares: the connect,
// total and low-speed time-outs, verified certificates, and a cancel that a running transfer notices.
#include "platform/settings.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>

typedef void CURL;

class CurlEasy {
public:
    explicit CurlEasy(const NetworkSettings& network);
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* get() { return curl_; }
    void setUrl(const QByteArray& url);

    // Called while a transfer runs with the bytes received so far; may call cancel().
    void onProgress(std::function<void(qint64 received)> progress) { progress_ = std::move(progress); }
    // Ends the transfer under way (from any thread); perform() then answers CURLE_ABORTED_BY_CALLBACK.
    void cancel() { cancelled_ = true; }

    // Runs the transfer; the error text is empty when it succeeded.
    int perform(QString* error);

private:
    friend struct CurlProgress;
    bool progressed(qint64 received);

    CURL* curl_ = nullptr;
    char error_[256] = {};
    QByteArray url_, caFile_;
    std::function<void(qint64)> progress_;
    std::atomic<bool> cancelled_ = false;
};
