#pragma once
// What every benchmark needs around its measurement: a freshly installed data
// folder, prepared inserts that say when they fail, and the median of rounds.
#include "core/common/base/InteracaoGravada.h"
#include "core/install/Instalacao.h"

#include <QElapsedTimer>
#include <QList>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cstdio>

namespace bancada
{

// Installs the company survey (and the product survey when `produto`) in the
// existing folder `pasta`; on failure prints why and returns false.
inline bool instala(const QString& pasta, bool produto, vex::InteracaoGravada& ui)
{
    vex::OpcoesInstalacao opcoes;
    opcoes.produto = produto;
    if (vex::instala(pasta, opcoes, ui).resultado == vex::ResultadoInstalacao::Instalada)
        return true;
    std::fprintf(stderr, "instalação falhou: %s\n", qPrintable(ui.mensagens().join('\n')));
    return false;
}

// Binds `valores` in order and runs the prepared `q`; a failure is printed.
inline void executa(QSqlQuery& q, const QVariantList& valores)
{
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        std::fprintf(stderr, "falhou: %s\n", qPrintable(q.lastQuery()));
}

inline double mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

inline double segundos(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e9;
}

} // namespace bancada
