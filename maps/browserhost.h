#pragma once
// A web page inside a window: a QWebEngineView whose page reaches only what the program allows. The host
// decides the view's context menu, border, scroll bars, text selection and a style sheet of its own over
// the page, and publishes the object page scripts see as window.external (none: nothing is there). The page
// may load its own files (under the allowed folders) and the allowed web addresses, nothing else; its
// scripts' errors stay in the page, written to the program's log.
#include <QObject>
#include <QStringList>
#include <QUrl>

class QWebChannel;
class QWebEngineView;
class QWebEnginePage;
class AllowedRequests;

class BrowserHost : public QObject {
    Q_OBJECT
public:
    // The host lives with the view.
    explicit BrowserHost(QWebEngineView* view);
    ~BrowserHost() override;

    bool UsePopupMenu = false;      // the view's own context menu (the actions the window adds) instead of the page's
    bool BorderVisible = true;
    bool ScrollBarsVisible = true;
    bool SelectionAllowed = true;
    QString HostStyleSheet;

    // Folders the page may read files from, and origins ("https://tile.example.org") it may ask.
    void allow(const QStringList& folders, const QList<QUrl>& origins);
    // The object published as window.external; nullptr publishes nothing.
    void setExternal(QObject* external);

    // Shows the page's markup with its base folder; the settings above take effect on it.
    void loadHtml(const QString& html, const QUrl& base);
    // Runs a script of the program's own text in the page; values never go into it (they cross the channel).
    void runScript(const QString& code);
    bool pageLoaded() const { return loaded_; }

    QWebEngineView* view() const { return view_; }

signals:
    void loadFinished(bool ok);

private:
    QString hostScript() const;
    void applyMenu();

    QWebEngineView* view_;
    QWebEnginePage* page_;
    QWebChannel* channel_;
    AllowedRequests* allowed_;
    QObject* external_ = nullptr;
    bool loaded_ = false;
};
