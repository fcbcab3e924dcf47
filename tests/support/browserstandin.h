#pragma once
// Takes the http and https addresses the program hands to the desktop's browser, so that a test sees what
// would open and no browser starts.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    BrowserStandIn()
    {
        for (const char* scheme : {"http", "https"}) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~BrowserStandIn() override
    {
        for (const char* scheme : {"http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};
