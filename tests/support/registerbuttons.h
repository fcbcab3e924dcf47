#pragma once
// A register window's bar as its tests read it: the enabled buttons' names without "btn" (and without the
// window's own suffix), in bar order, e.g. "Novo Alterar Sair".
#include "forms/registerwindow.h"

#include <QStringList>

namespace WindowTest {
inline QString enabledButtons(const RegisterWindow* w,
                              const QStringList& names = {"btnNovo", "btnAlterar", "btnSalvar", "btnCancelar",
                                                          "btnExcluir", "btnSair"},
                              const QString& suffix = {})
{
    QStringList on;
    for (const QString& name : names)
        if (w->button(qPrintable(name))->isEnabled()) on << name.mid(3).remove(suffix);
    return on.join(' ');
}
}  // namespace WindowTest
