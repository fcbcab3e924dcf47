/*
 * Builds the quick entry's SQL without running it. Each write carries its own duplicate check on
 * tel1, so the check and the write are one statement, and unchanged() gives the caller the facts
 * to explain an update that changed nothing.
 */
#include "clients/quickentry.h"

QuickEntry::Statement QuickEntry::insert(const Prospect& p)
{
    // An empty phone is bound as null and no duplicate condition is added, so phoneless prospects
    // never block each other.
    const QVariant phone = p.tel1.isEmpty() ? QVariant() : QVariant(p.tel1);
    // The insert takes its row from a select on dual so that a where clause can drop it;
    // dtcadastro and hrcadastro come from the database server's clock.
    Statement s{"insert into cadcontatos (nome, endereco, bairro, cidade, uf, tel1, codramoatv, codresponsavel, "
                "responsavel, dtcadastro, hrcadastro) "
                "select ?, ?, ?, ?, ?, ?, ?, ?, ?, current_date, current_time from dual",
                {p.nome, p.endereco, p.bairro, p.cidade, p.uf, phone, p.codramoatv, p.codresponsavel,
                 p.responsavel}};
    if (!p.tel1.isEmpty()) {
        s.text += " where not exists (select 1 from cadcontatos where tel1 = ?)";
        s.values << p.tel1;
    }
    return s;
}

QuickEntry::Statement QuickEntry::update(const Prospect& p, const QVariant& codContato)
{
    const QVariant phone = p.tel1.isEmpty() ? QVariant() : QVariant(p.tel1);
    Statement s{"update cadcontatos set nome = ?, endereco = ?, bairro = ?, cidade = ?, uf = ?, tel1 = ?, "
                "codramoatv = ? where CodContato = ?",
                {p.nome, p.endereco, p.bairro, p.cidade, p.uf, phone, p.codramoatv, codContato}};
    if (!p.tel1.isEmpty()) {
        // The alias other excludes the prospect itself, so keeping its own phone is no duplicate;
        // codresponsavel and responsavel are never in the set list.
        s.text += " and not exists (select 1 from cadcontatos other where other.tel1 = ? and other.CodContato <> ?)";
        s.values << p.tel1 << codContato;
    }
    return s;
}

QuickEntry::Statement QuickEntry::unchanged(const QString& tel1, const QVariant& codContato)
{
    const QVariant phone = tel1.isEmpty() ? QVariant() : QVariant(tel1);
    // One row with two counts: whether codContato still exists, and how many other prospects have
    // the phone. A null phone equals nothing in SQL, so for an empty phone the second count is 0.
    return {"select (select count(*) from cadcontatos where CodContato = ?), "
            "(select count(*) from cadcontatos where tel1 = ? and CodContato <> ?)",
            {codContato, phone, codContato}};
}
