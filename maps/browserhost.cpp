#include "maps/browserhost.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QtDebug>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

class AllowedRequests : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    QStringList folders;
    QList<QUrl> origins;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!allowed(info.requestUrl())) {
            qWarning("map page: blocked %s", qPrintable(info.requestUrl().toDisplayString()));
            info.block(true);
        }
    }

private:
    bool allowed(const QUrl& url) const
    {
        const QString scheme = url.scheme();
        if (scheme == "data" || scheme == "qrc" || url.toString() == "about:blank") return true;
        if (url.isLocalFile()) {
            const QString path = QDir::cleanPath(url.toLocalFile());
            for (const QString& folder : folders)
                if (path.startsWith(QDir::cleanPath(folder) + '/')) return true;
            return false;
        }
        for (const QUrl& origin : origins)
            if (url.scheme() == origin.scheme() && url.host() == origin.host() && url.port() == origin.port()
                && !url.host().isEmpty())
                return true;
        return false;
    }
};

namespace {
// Console messages and uncaught errors of the page go to the log; they never reach the program.
class LoggedPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString&) override
    {
        if (level == ErrorMessageLevel) qWarning("map page, line %d: %s", line, qPrintable(message));
    }
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        // Links in the page (the attribution's) do not take the view away from the map.
        return type != NavigationTypeLinkClicked && QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

// Chromium will not start its sandbox as root: it ends the whole process instead, with every window and
// typed value in it. As root the engine starts without the sandbox, once, before its first profile, and
// the log says so.
void allowEngineAsRoot()
{
#ifdef Q_OS_UNIX
    static const bool checked = [] {
        const bool disabled = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
                              || qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
        if (::geteuid() == 0 && !disabled) {
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
            qWarning("Navegador interno sem sandbox: o programa está rodando como root.");
        }
        return true;
    }();
    Q_UNUSED(checked)
#endif
}

QString resourceText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}  // namespace

BrowserHost::BrowserHost(QWebEngineView* view)
    : QObject(view), view_(view), channel_(new QWebChannel(this))
{
    Q_ASSERT(view);
    allowEngineAsRoot();
    // A profile of its own, off the record: the interceptor and the page's storage belong to this view alone.
    auto* profile = new QWebEngineProfile(this);
    allowed_ = new AllowedRequests(profile);
    profile->setUrlRequestInterceptor(allowed_);
    page_ = new LoggedPage(profile, this);
    QWebEngineSettings* s = page_->settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    page_->setWebChannel(channel_);
    view->setPage(page_);
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        loaded_ = ok;
        emit loadFinished(ok);
    });
}

BrowserHost::~BrowserHost()
{
    // The page goes before its profile (the view has let it go by now: the host is the view's child).
    delete page_;
}

void BrowserHost::allow(const QStringList& folders, const QList<QUrl>& origins)
{
    allowed_->folders = folders;
    allowed_->origins = origins;
}

void BrowserHost::setExternal(QObject* external)
{
    if (external_) channel_->deregisterObject(external_);
    external_ = external;
    if (external) channel_->registerObject("external", external);
}

QString BrowserHost::hostScript() const
{
    QString css;
    if (!ScrollBarsVisible) css += "html,body{overflow:hidden !important;}";
    if (!BorderVisible) css += "html,body{border:0 !important;margin:0;}";
    if (!SelectionAllowed) css += "*{user-select:none !important;}";
    css += HostStyleSheet;
    // The style text crosses as a JSON string, never as script.
    const QString cssText = QString::fromUtf8(QJsonDocument(QJsonArray{css}).toJson(QJsonDocument::Compact));
    return "(function(){var css=" + cssText + "[0];"
           "function put(){var s=document.createElement('style');s.textContent=css;"
           "(document.head||document.documentElement).appendChild(s);}"
           "if(document.readyState==='loading')document.addEventListener('DOMContentLoaded',put);else put();"
           "window.external=null;"
           "new QWebChannel(qt.webChannelTransport,function(ch){"
           "window.external=ch.objects.external||null;"
           "window.dispatchEvent(new Event('externalready'));});})();";
}

void BrowserHost::applyMenu()
{
    // The view's own menu (what the window adds to it) or the page's.
    view_->setContextMenuPolicy(UsePopupMenu ? Qt::ActionsContextMenu : Qt::DefaultContextMenu);
}

void BrowserHost::loadHtml(const QString& html, const QUrl& base)
{
    loaded_ = false;
    applyMenu();
    QWebEngineScriptCollection& scripts = page_->scripts();
    scripts.clear();
    QWebEngineScript channel;
    channel.setName("channel");
    channel.setInjectionPoint(QWebEngineScript::DocumentCreation);
    channel.setWorldId(QWebEngineScript::MainWorld);
    channel.setSourceCode(resourceText(":/qtwebchannel/qwebchannel.js") + "\n" + hostScript());
    scripts.insert(channel);
    page_->setHtml(html, base);
}

void BrowserHost::runScript(const QString& code)
{
    if (loaded_) page_->runJavaScript(code);
}
