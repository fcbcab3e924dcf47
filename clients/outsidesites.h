#pragma once
// The registry and credit-bureau sites the client register opens in the desktop's browser, and the Check
// Sinco desktop program. Addresses are settings of the [sites] group (real public pages by default); the
// program is tools/sinco, and when it does not start its site opens instead.
#include <QString>
#include <QUrl>

class QWidget;

enum class OutsideSite { Sintegra /*asks "Deseja pesquisar pelo site do SINTEGRA?"*/, CpfQuery, PostOffice, CheckCheck,
                         BoaVista, Serasa, Spc, CheckSinco };

namespace OutsideSites {
// The setting's name in [sites] and its address (the default when the setting is absent or empty). The
// SINTEGRA button's "No" opens the site named "cnpj".
QString settingName(OutsideSite site);
QUrl address(const QString& settingName);
// Opens the site (or starts the program); throws when the browser cannot be opened. The boxes it asks belong
// to the window that is active.
void open(OutsideSite site, QWidget* parent);
}  // namespace OutsideSites
