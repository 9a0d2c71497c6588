/*
 * Turns the components of a filter way into SPICE element lines and measures such a circuit with
 * ngspice, giving its transfer function and input impedance over frequency. LadderNetlist builds
 * the text by sending six positions and a final resistance through LadderWriter, which appends to
 * a single string. RunAcSweep wraps element text in a source and a control script, runs the
 * program in a temporary folder and parses the table it wrote. The two share the node names "in",
 * "out" and "0". A zero capacitor throws while the text is built, whereas failures of the sweep
 * are reported in its error field.
 */
#include "support/NgspiceRunner.h"

#include "support/Patience.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <stdexcept>

namespace {

// Writes `elements`, one per line, for a two-terminal element of one cell between nodes a and b.
class LadderWriter
{
public:
    QString text;

    void Cell(const QString& name, const QString& a, const QString& b, const CellaFiltro& cell)
    {
        switch (cell.Tipo) {
        case CellOpen:
            // Ten megohms stand for an open cell, so its nodes stay connected; the suffix must be
            // Meg, as SPICE reads M as milli.
            Line(QStringLiteral("R%1 %2 %3 10Meg").arg(name, a, b));
            break;
        case CellInductor:
            Line(QStringLiteral("L%1 %2 %3 %4m").arg(name, a, b, Number(cell.Valore)));
            break;
        case CellCapacitor:
            if (cell.Valore <= 0)
                throw std::invalid_argument("a capacitor of value 0 has no netlist form");
            Line(QStringLiteral("C%1 %2 %3 %4u").arg(name, a, b, Number(cell.Valore)));
            break;
        default:
            Short(name, a, b);
            break;
        }
    }

    void Resistance(const QString& name, const QString& a, const QString& b, float ohm)
    {
        if (ohm == 0)
            Short(name, a, b);
        else
            Line(QStringLiteral("R%1 %2 %3 %4").arg(name, a, b, Number(ohm)));
    }

    // Position p between nodes a and b: (Za || R) + Z, and + Zb at the shunt positions.
    void Position(const DatiVia& via, int p, const QString& a, const QString& b)
    {
        const QString tag = QString::number(p);
        const QString m1 = QStringLiteral("p%1a").arg(p);
        const QString m2 = QStringLiteral("p%1b").arg(p);
        const bool shunt = p % 2 == 0;
        Resistance(QStringLiteral("r") + tag, a, m1, via.R(p).Valore);
        // A zero resistance has already become a short from a to m1, and a cell across it would
        // add nothing but could close a loop of ideal sources, which SPICE cannot solve.
        if (via.R(p).Valore != 0)
            Cell(QStringLiteral("za") + tag, a, m1, via.Za(p));
        // At position 2 the path runs n1, p2a, p2b, 0; at position 3 it runs n1, p3a, n3 and m2
        // stays unused.
        Cell(QStringLiteral("z") + tag, m1, shunt ? m2 : b, via.Z(p));
        if (shunt)
            Cell(QStringLiteral("zb") + tag, m2, b, via.Zb(p));
    }

private:
    // Nine significant digits identify every float exactly, and QString::number writes a decimal
    // point in any locale.
    static QString Number(float v) { return QString::number(static_cast<double>(v), 'g', 9); }
    void Short(const QString& name, const QString& a, const QString& b)
    {
        Line(QStringLiteral("V%1 %2 %3 0").arg(name, a, b));
    }
    void Line(const QString& line) { text += line + u'\n'; }
};

} // namespace

QString LadderNetlist(const DatiVia& via)
{
    LadderWriter w;
    w.Position(via, 1, "in", "n1");
    w.Position(via, 2, "n1", "0");
    w.Position(via, 3, "n1", "n3");
    w.Position(via, 4, "n3", "0");
    w.Position(via, 5, "n3", "n5");
    w.Position(via, 6, "n5", "0");
    w.Resistance("r7", "n5", "out", via.R(7).Valore);
    return w.text;
}

AcSweep RunAcSweep(const QString& elements)
{
    AcSweep sweep;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        sweep.error = "no temporary folder";
        return sweep;
    }
    const QString netlist = dir.filePath("circuit.cir");
    const QString data = dir.filePath("sweep.txt");
    {
        // The inner scope flushes and closes the netlist before ngspice reads it.
        QFile file(netlist);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            sweep.error = "cannot write " + netlist;
            return sweep;
        }
        QTextStream out(&file);
        // SPICE takes the first line as a title. The elements must end with a newline, since
        // .control follows directly. The minus in zin is needed because SPICE counts current into
        // the source's positive terminal.
        out << "ladder under test\n"
            << "vin in 0 dc 0 ac 1\n"
            << elements << ".control\n"
            << "set wr_singlescale\n"
            << "option numdgt=15\n"
            << "ac dec 100 2 200k\n"
            << "let h = v(out)\n"
            << "let zin = -v(in)/i(vin)\n"
            << "wrdata " << data << " h zin\n"
            << ".endc\n.end\n";
    }

    QProcess ngspice;
    ngspice.setWorkingDirectory(dir.path());
    ngspice.start("ngspice", {"-b", netlist});
    if (!ngspice.waitForStarted(kPatienceMs)) {
        sweep.error = "ngspice could not be started (is it installed?)";
        return sweep;
    }
    ngspice.waitForFinished(kPatienceMs);
    const QString log = QString::fromLocal8Bit(ngspice.readAllStandardOutput() + ngspice.readAllStandardError());

    QFile file(data);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        sweep.error = "ngspice wrote no data:\n" + log;
        return sweep;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(u' ', Qt::SkipEmptyParts);
        // With a single scale column, a row is the frequency, then the real and imaginary parts of
        // h and of zin.
        if (f.size() != 5)
            continue;
        bool ok = true;
        double v[5];
        // Stopping at the first bad field keeps a later good one from setting ok back to true.
        for (int i = 0; i < 5 && ok; ++i)
            v[i] = f[i].toDouble(&ok);
        if (ok)
            sweep.points.push_back({v[0], {v[1], v[2]}, {v[3], v[4]}});
    }
    if (sweep.points.empty())
        sweep.error = "ngspice data could not be read:\n" + log;
    return sweep;
}
