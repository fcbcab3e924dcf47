// The credit-analysis print laid out from known figures: positions, colours, the open-only answer, the
// summary and the continuation past the sheet's 66 lines.
#include "clients/creditreport.h"
#include "tests/support/testmain.h"

// Registers ReportPiece with Qt's meta-type system so that it can be held in a QVariant.
Q_DECLARE_METATYPE(ReportPiece)

namespace {
// Invoice and due dates are fixed at 05/01/2026 and 05/02/2026, so only the code, currency, days
// and amount vary between rows. The amount is in cents: 10010 prints as "100,10". Days of -1 print
// as "-01".
CreditInstallment installment(qint64 codrec, const QString& moeda, std::optional<int> dias, qint64 vlliq)
{
    CreditInstallment i;
    i.codrec = codrec;
    i.moeda = moeda;
    i.dtfaturamento = QDate(2026, 1, 5);
    i.dtvencimento = QDate(2026, 2, 5);
    i.dias = dias;
    i.vlliq = vlliq;
    return i;
}

// Days of 10, 0 and -1 give one open row that is late, one due today and one due tomorrow. The
// totals are set directly rather than summed from the rows, and are in cents: 123456789 prints as
// "1.234.567,89".
CreditFigures figures()
{
    CreditFigures f;
    f.purchases = 123456789;
    f.openTotal = 27535;
    f.overdueTotal = 20010;
    f.overdueCount = 4;
    f.settledTotal = 24500;
    f.maxDelay = 7;
    f.open = {installment(1, "DINHEIRO", 10, 10010), installment(2, "BOLETO", 0, 5000),
              installment(3, "CARTÃO", -1, 2525)};
    f.settled = {installment(6, "CHEQUE", 5, 20000), installment(7, "BOLETO", -5, 3000)};
    return f;
}

// The default limits print as Lim. Credito 1.000,00 and Lim. Disponivel 724,65, with Lim.
// Utilizado 275,35 from the open total.
ComposedReport composed(const CreditFigures& f, bool openOnly, CreditLimits limits = {100000, 72465})
{
    TextReport r(CreditReport::settings());
    CreditReport::compose(r, f, limits, openOnly);
    return r.compose();
}

// The piece on the page and line that starts with the text.
const ReportPiece* piece(const ComposedReport& c, int page, int line, const QString& text)
{
    // QList::value gives an empty page for an out-of-range page number, so the loop does not run
    // and the result is nullptr. A prefix match returns the first piece on the line that starts
    // with the text.
    for (const ReportPiece& p : c.pages.value(page - 1).pieces)
        if (p.line == line && p.text.startsWith(text)) return &p;
    return nullptr;
}
}  // namespace

class TestCreditReport : public QObject {
    Q_OBJECT
private slots:
    // 66 lines at 6 lines per inch make an 11-inch sheet; 96 columns at 12 characters per inch
    // span 8 inches.
    void pageAndTitle()
    {
        const ReportSettings s = CreditReport::settings();
        QCOMPARE(s.pageLines, 66);
        QCOMPARE(s.pageColumns, 96);
        QCOMPARE(s.linesPerInch, 6);
        QCOMPARE(s.defaultPitch, 12);
        QCOMPARE(s.orientation, QPageLayout::Portrait);
        QCOMPARE(s.marginsMm, QMarginsF(10, 10, 10, 10));
        QCOMPARE(s.previewCaption, "Análise de Crédito");
        QVERIFY(s.stripAccents);
    }

    void openInstallmentsLaidOut()
    {
        const ComposedReport c = composed(figures(), false);
        QCOMPARE(c.pageCount(), 1);
        const ReportPage& p = c.pages.first();
        const ReportPiece* heading = piece(c, 1, 8, "Contas Receber em Aberto:");
        QVERIFY(heading);
        QVERIFY(heading->expanded);
        QCOMPARE(heading->column, 1.0);
        QCOMPARE(p.lineText(10), "Moeda                        Dt.Fatur.      Vencimento         Atraso"
                                 "                     Valor");
        QCOMPARE(p.lineText(11), "DINHEIRO                     05/01/2026     05/02/2026              10"
                                 "                   100,10");
        // Days end at column 70; the amount fills the nine columns from 87.
        QCOMPARE(piece(c, 1, 11, "10")->endColumn(), 71.0);
        QCOMPARE(piece(c, 1, 11, "100,10")->endColumn(), 96.0);
        QCOMPARE(piece(c, 1, 13, "-01")->endColumn(), 71.0);
        // Accents are printed without them.
        QVERIFY(piece(c, 1, 13, "CARTAO"));
    }

    void dueTodayOrOverdueInRed_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("red");
        QTest::newRow("ten days late") << 11 << true;
        QTest::newRow("due today") << 12 << true;
        QTest::newRow("due tomorrow") << 13 << false;
        QTest::newRow("settled late") << 18 << false;
    }
    void dueTodayOrOverdueInRed()
    {
        QFETCH(int, line);
        QFETCH(bool, red);
        const ComposedReport c = composed(figures(), false);
        const QList<ReportPiece> pieces = c.pages.first().onLine(line);
        // Each row is five pieces: currency, invoice date, due date, days and amount. Every one of
        // them must carry the same colour.
        QCOMPARE(pieces.size(), 5);
        for (const ReportPiece& p : pieces) QCOMPARE(p.color == QColor(Qt::red), red);
    }

    void theAnswerDecidesTheSettledInstallments_data()
    {
        QTest::addColumn<bool>("openOnly");
        QTest::addColumn<int>("summaryLine");
        QTest::newRow("all titles") << false << 21;
        QTest::newRow("open titles only") << true << 15;
    }
    void theAnswerDecidesTheSettledInstallments()
    {
        QFETCH(bool, openOnly);
        QFETCH(int, summaryLine);
        const ComposedReport c = composed(figures(), openOnly);
        QCOMPARE(c.find("Contas Receber Quitado:") != nullptr, !openOnly);
        if (!openOnly) {
            QVERIFY(piece(c, 1, 15, "Contas Receber Quitado:")->expanded);
            QVERIFY(piece(c, 1, 17, "Moeda"));
            QCOMPARE(c.pages.first().lineText(18), "CHEQUE                       05/01/2026     05/02/2026              05"
                                                   "                   200,00");
            QVERIFY(piece(c, 1, 19, "BOLETO"));
        }
        const ReportPiece* resumo = piece(c, 1, summaryLine, "Resumo:");
        QVERIFY(resumo);
        QVERIFY(resumo->bold);
        QCOMPARE(resumo->pitch, 12);
    }

    void summary()
    {
        const ComposedReport c = composed(figures(), true);
        const int l = 15;
        const QList<std::tuple<int, QString, int>> expected{
            {l + 1, "Total em Compras:", 1}, {l + 1, "Total em Aberto.:", 40}, {l + 1, "Total em Atraso.:", 70},
            {l + 2, "Total Quitado...:", 1}, {l + 2, "Maximo Atraso...:", 40}, {l + 2, "Qtde. Atrasados.:", 70},
            {l + 4, "Lim. Credito....:", 1}, {l + 5, "Lim. Utilizado..:", 1}, {l + 6, "Lim. Disponivel.:", 1}};
        for (const auto& [line, text, column] : expected) {
            const ReportPiece* p = piece(c, 1, line, text);
            QVERIFY2(p, qPrintable(text));
            QCOMPARE(p->column, double(column));
            QCOMPARE(p->pitch, 17);
        }
        // Values right-aligned in a field as wide as the mask, from the given column, at 17 characters per inch.
        const double w = 12.0 / 17;
        const QList<std::tuple<int, QString, int, int>> values{
            {l + 1, "1.234.567,89", 20, 9}, {l + 1, "275,35", 60, 9}, {l + 1, "200,10", 90, 9},
            {l + 2, "245,00", 20, 9},       {l + 2, "07", 65, 2},     {l + 2, "04", 95, 2},
            {l + 4, "1.000,00", 20, 9},     {l + 5, "275,35", 20, 9}, {l + 6, "724,65", 20, 9}};
        for (const auto& [line, text, column, width] : values) {
            const ReportPiece* p = piece(c, 1, line, text);
            QVERIFY2(p, qPrintable(text));
            QVERIFY2(qFuzzyCompare(p->endColumn(), column + width * w), qPrintable(text));
        }
    }

    void withoutLimitTheAvailableLimitIsZero()
    {
        const ComposedReport c = composed(figures(), true, {0, 0});
        QVERIFY(piece(c, 1, 21, "0,00"));
        QVERIFY(piece(c, 1, 19, "0,00"));
    }

    void noOpenInstallmentsStartsWithTheSettled()
    {
        CreditFigures f = figures();
        f.open.clear();
        const ComposedReport c = composed(f, false);
        QVERIFY(!c.find("Contas Receber em Aberto:"));
        QVERIFY(piece(c, 1, 9, "Contas Receber Quitado:"));
        QVERIFY(piece(c, 1, 11, "Moeda"));
        QVERIFY(piece(c, 1, 15, "Resumo:"));
    }

    void continuesOnTheNextSheetLikeContinuousPaper()
    {
        CreditFigures f = figures();
        f.open.clear();
        for (int i = 0; i < 70; ++i) f.open.append(installment(100 + i, QString("MOEDA %1").arg(i), 70 - i, 100));
        const ComposedReport c = composed(f, true);
        QCOMPARE(c.pageCount(), 2);
        // Rows from line 11: the 56th is the sheet's last line, the 57th the next sheet's first.
        QVERIFY(piece(c, 1, 66, "MOEDA 55"));
        QVERIFY(piece(c, 2, 1, "MOEDA 56"));
        QVERIFY(piece(c, 2, 14, "MOEDA 69"));
        QCOMPARE(piece(c, 2, 14, "MOEDA 69")->color, QColor(Qt::red));
        // One blank line after the last row at 14, then Resumo at 16 and the available limit six
        // lines below it, at 22.
        QVERIFY(piece(c, 2, 16, "Resumo:"));
        QVERIFY(piece(c, 2, 22, "Lim. Disponivel.:"));
    }
};

VARNEL_TEST_MAIN(TestCreditReport)
#include "tst_creditreport.moc"
