#pragma once
// Process-wide values: who is logged in, and the hand-over values that one window leaves for the next.
#include <QSqlRecord>
#include <QString>

struct Session {
    QString loginUsuario;  // the login name exactly as typed
    QString codUsuario;    // the user's code as decimal text; "1" is the master user
    QSqlRecord usuario;    // the user's row joined with the profile row
    QSqlRecord parametros;  // the installation's parameter row, read again at every login
    QString exibirLogin = "S";
    QString cnpjChamado;                   // preset into the next new ticket
    QString abrirChamadoSelecionado = "N";  // "S": the ticket window opens on the dashboard's ticket
    bool routeSingleClient = false;
    QString routeClientCode;

    bool isMaster() const { return codUsuario == "1"; }
    static Session& current();
};
