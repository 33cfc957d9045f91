#include "Platform/HttpGet.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <QUrl>

namespace {

class CHttpPageFetch : public QObject {
public:
    CHttpPageFetch(const QUrl& url, std::size_t maxBytes, int timeoutMs, std::function<void(HttpPage)> done)
        : m_maxBytes(maxBytes), m_done(std::move(done)), m_origin(url)
    {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        QNetworkRequest request(url);
        request.setTransferTimeout(timeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        m_pReply = m_network.get(request);
        connect(m_pReply, &QNetworkReply::redirected, this, &CHttpPageFetch::OnRedirected);
        // Read as the body arrives, so a page that never ends costs no more than the limit.
        connect(m_pReply, &QNetworkReply::readyRead, this, [this] {
            ReadBody();
            if (m_page.strBody.size() >= m_maxBytes)
                Finish();
        });
        connect(m_pReply, &QNetworkReply::finished, this, &CHttpPageFetch::Finish);
        // The transfer time-out covers a silent server; this one covers a slow trickle.
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            m_page.strError = "the server took too long";
            Finish();
        });
        m_deadline.start(timeoutMs);
    }

    ~CHttpPageFetch() override
    {
        // The manager deletes the reply with itself.
        m_pReply->disconnect(this);
        m_pReply->abort();
    }

private:
    void OnRedirected(const QUrl& target)
    {
        // Another host could announce any "new version" and send the user anywhere from there.
        if (target.scheme() == m_origin.scheme() && target.host().compare(m_origin.host(), Qt::CaseInsensitive) == 0) {
            emit m_pReply->redirectAllowed();
            return;
        }
        m_page.strError = "redirected to another host: " + target.host().toStdString();
        m_bRefused = true;
        Finish();
    }

    void ReadBody()
    {
        const qint64 room = static_cast<qint64>(m_maxBytes - m_page.strBody.size());
        if (room > 0)
            m_page.strBody += m_pReply->read(room).toStdString();
    }

    void Finish()
    {
        if (!m_done)
            return;
        m_deadline.stop();
        if (!m_bRefused)
            ReadBody();
        const bool full = m_page.strBody.size() >= m_maxBytes;
        m_page.bOk = !m_bRefused && (full || (m_pReply->isFinished() && m_pReply->error() == QNetworkReply::NoError));
        if (!m_page.bOk && m_page.strError.empty())
            m_page.strError = m_pReply->errorString().toStdString();
        if (!m_page.bOk)
            m_page.strBody.clear();
        m_page.strContentType = m_pReply->rawHeader("Content-Type").toStdString();
        m_pReply->disconnect(this);
        m_pReply->abort();
        // Called after the reply's signal returned, so that done may destroy this object (and the
        // reply with it); the timer is no child of this object.
        QTimer::singleShot(0, this, [this, done = std::move(m_done)] { done(std::move(m_page)); });
        m_done = nullptr;
    }

    std::size_t m_maxBytes;
    std::function<void(HttpPage)> m_done;
    QUrl m_origin;
    QNetworkAccessManager m_network;
    QNetworkReply* m_pReply = nullptr;
    QTimer m_deadline;
    HttpPage m_page;
    bool m_bRefused = false;
};

} // namespace

std::unique_ptr<QObject> StartHttpPageFetch(std::string_view address, std::size_t maxBytes, int timeoutMs,
                                            std::function<void(HttpPage)> done)
{
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
        auto refused = std::make_unique<QObject>();
        // Told from the event loop as every other answer is.
        QTimer::singleShot(0, refused.get(), [done = std::move(done), text = std::string(address)] {
            done({false, {}, "not a web address: " + text});
        });
        return refused;
    }
    return std::make_unique<CHttpPageFetch>(url, maxBytes, timeoutMs, std::move(done));
}
