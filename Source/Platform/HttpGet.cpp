#include "Platform/HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

HttpPage FetchHttpPage(std::string_view address, std::size_t maxBytes, int timeoutMs)
{
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        return {false, {}, "not a web address: " + std::string(address)};

    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(request);

    HttpPage page;
    QEventLoop loop;
    // Read as the body arrives, so a page that never ends costs no more than the limit.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        const qint64 room = static_cast<qint64>(maxBytes - page.strBody.size());
        page.strBody += reply->read(room).toStdString();
        if (page.strBody.size() >= maxBytes)
            loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer time-out covers a silent server; this one covers a slow trickle.
    QTimer::singleShot(timeoutMs, &loop, [&] { reply->abort(); });
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const bool full = page.strBody.size() >= maxBytes;
    if (!full)
        page.strBody += reply->read(static_cast<qint64>(maxBytes - page.strBody.size())).toStdString();
    page.bOk = full || reply->error() == QNetworkReply::NoError;
    page.strContentType = reply->rawHeader("Content-Type").toStdString();
    if (!page.bOk)
        page.strError = reply->errorString().toStdString();
    reply->abort();
    delete reply;
    return page;
}
