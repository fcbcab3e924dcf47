#include "clients/quickentry.h"

QuickEntry::Statement QuickEntry::insert(const Prospect& p)
{
    const QVariant phone = p.tel1.isEmpty() ? QVariant() : QVariant(p.tel1);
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
