#pragma once
// Installing a data folder D: the store <D>/db/vex.db with the tables of the
// chosen surveys plus the local-unit register, the reference tables (loaded
// with the sample data) and the import layout tables, and the phrase lists
// copied into <D>/db/. A table counts as installed when it exists in vex.db.
#include "core/common/base/Interacao.h"
#include "core/install/CargaReferencia.h"
#include "core/install/Esquema.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vex
{

// <D>/db and <D>/db/vex.db.
QString pastaBanco(const QString& pastaDados);
QString arquivoBanco(const QString& pastaDados);

enum class EstadoConjunto { Ausente, Completo, Incompleto };

struct SituacaoConjunto {
    esquema::Conjunto conjunto;
    EstadoConjunto estado = EstadoConjunto::Ausente;
    QStringList faltando; // tables of the set not in the store
};

// The state of every table set in an open store (all five sets, in order).
QList<SituacaoConjunto> situacaoConjuntos(const QSqlDatabase& db);

struct OpcoesInstalacao {
    bool empresa = true; // company survey (vexcom)
    bool produto = true; // product survey (vexprd)
    // Sources of the sample data; empty = the data embedded in the programs.
    QString pastaReferencia;
    QString pastaFrases;
};

enum class ResultadoInstalacao { Instalada, NadaAFazer, Incompleta, Falhou };

struct RelatorioInstalacao {
    ResultadoInstalacao resultado = ResultadoInstalacao::Falhou;
    QString mensagem; // the text shown through the interaction
    QStringList tabelasCriadas;
    QList<QPair<QString, int>> carregadas; // reference/layout table, rows loaded
};

// Installs the chosen surveys in D (which must exist). Sets already complete
// are left alone; when every chosen set is complete nothing changes and
// "Instalação já completa: nada a fazer." is shown. A chosen set present only
// in part is reported with its missing tables and nothing is written. Tables,
// data and phrase lists go in one transaction: a failure leaves D as it was.
// The outcome is shown through ui (information or error box) and returned.
RelatorioInstalacao instala(const QString& pastaDados, const OpcoesInstalacao& opcoes, IInteracao& ui);

} // namespace vex
