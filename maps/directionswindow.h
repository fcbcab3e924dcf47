#pragma once
// "Vizualizar Rota": the road route from the software house to the client the register hands over
// (Session::routeClientCode), on a map beside the list of its waypoints and steps. The route is drawn as soon
// as the map page is ready and again on "Atualizar [F5]"; a click on a line zooms to its step; "Imprimir [F3]"
// saves a picture of the map and prints it with the route. Addresses are geocoded once and kept.
#include "maps/directions.h"
#include "maps/mapservices.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

class BrowserHost;
class DirectionsScript;
class PageDocument;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;
class QWebEngineView;

class TfrmDirections : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDirections(QWidget* owner);
    ~TfrmDirections() override;

    void btnDirectionsClick();
    void btnImprimirClick();
    void ListBox1Click(QListWidgetItem* item);

    // The map as the view shows it, saved into the settings' folder for pictures; its file.
    QString WebBrowserScreenShot();
    // The print of the route with the map's picture.
    PageDocument routeReport(const QImage& map) const;

    const SimpleDirections& directions() const { return directions_; }
    bool pageReady() const { return pageReady_; }

    // The folder the map's picture is saved in: [maps] picture_folder, or the program's data folder.
    static QString pictureFolder();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The route, or the reason it could not be drawn in the view (the box tells it too).
    void routeOrSayWhy();
    void fillList(const QString& attribution);

    MapServices services_;
    SimpleDirections directions_;
    QWebEngineView* WebBrowser1;
    BrowserHost* host_;
    QPointer<DirectionsScript> script_;  // the page could delete it
    QSplitter* splitter_;
    QWidget* pnlRight;
    QListWidget* ListBox1;
    QLabel* lblTotais;
    QPushButton* btnDirections;
    QPushButton* btnSAIR;
    QPushButton* btnImprimir;
    QString origin_;
    QString destination_;
    QString distance_;
    QString duration_;
    bool pageReady_ = false;
};
