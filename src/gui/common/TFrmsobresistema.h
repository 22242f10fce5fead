#pragma once
// The about box: system name, version, agency, its web address (opened in
// the browser when clicked) and the machine's memory figures, filled when the
// window is created.
#include <QDialog>

class QLabel;

namespace vex
{

struct Memoria {
    double fisicaKb = 0; // total physical memory
    double swapTotalKb = 0;
    double swapLivreKb = 0;
    double virtualTotalKb = 0;
    double virtualLivreKb = 0;
};

// The machine's memory (from /proc/meminfo); zeros when unreadable.
Memoria LeMemoria();

// The three figures as shown: "%.0n KB", "%.0n %%", "%.0n %%"
// (a total of zero gives 0 %).
QStringList TextosMemoria(const Memoria& m);

class TFrmsobresistema : public QDialog
{
    Q_OBJECT
public:
    // nome/sigla: "Vexoria (Modelo Completo)"/"VEX"; versao/data: "1.02"/"12/11/2024";
    // site: the agency's public address.
    TFrmsobresistema(const QString& nome, const QString& sigla, const QString& versao, const QString& data,
        const QString& site, QWidget* pai = nullptr);

    QLabel* lblSistema() const { return m_sistema; }
    QLabel* lblVersao() const { return m_versao; }
    QLabel* lblMemoriaFisica() const { return m_memoria[0]; }
    QLabel* lblSwap() const { return m_memoria[1]; }
    QLabel* lblMemoriaDisponivel() const { return m_memoria[2]; }

private:
    QLabel* m_sistema;
    QLabel* m_versao;
    QLabel* m_memoria[3];
};

} // namespace vex
