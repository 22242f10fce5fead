#!/usr/bin/env python3
"""Tests of check_reference.py: the shipped data passes, and each kind of fault is caught.

Run:  python3 -m unittest discover -s data/tools -p 'test_*.py'
"""

import os
import shutil
import tempfile
import unittest

import check_reference as cr

PASTA_DADOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')


def troca_linha(caminho, antiga, nova, codificacao='utf-8'):
    with open(caminho, 'rb') as f:
        texto = f.read().decode(codificacao)
    assert antiga in texto, antiga
    with open(caminho, 'wb') as f:
        f.write(texto.replace(antiga, nova, 1).encode(codificacao))


class FuncoesDeDigito(unittest.TestCase):
    def test_digito_cnae(self):
        # Classes whose digits are printed in the classification itself.
        for classe, dv in [('1011', '2'), ('1091', '1'), ('1092', '9'), ('0600', '0'),
                           ('0113', '0'), ('4711', '3'), ('3329', '5')]:
            self.assertEqual(cr.dv_cnae(classe), dv, classe)

    def test_digito_ibge(self):
        for codigo in ['3550308', '1501402', '2304400', '5300108', '1505536']:
            self.assertEqual(cr.dv_ibge(codigo[:6]), codigo[6], codigo)

    def test_excecoes_do_digito_ibge_sao_de_fato_excecoes(self):
        # The list may only hold codes the rule rejects; a code that follows it needs no exception.
        for codigo in cr.EXCECOES_DV:
            self.assertNotEqual(cr.dv_ibge(codigo[:6]), codigo[6], codigo)
            self.assertIn(codigo[:2], cr.MUNICIPIOS_POR_UF, codigo)

    def test_contagens_por_estado(self):
        self.assertEqual(set(cr.MUNICIPIOS_POR_UF), set(cr.ESTADOS))
        self.assertEqual(sum(cr.MUNICIPIOS_POR_UF.values()), 5570)

    def test_nome_proprio_e_normalizacao(self):
        self.assertEqual(cr.nome_proprio("JOSÉ D'ÁVILA"), 'José D\u00b4Ávila')
        self.assertEqual(cr.nome_proprio('área especial'), 'Área Especial')
        self.assertEqual(cr.normaliza_frase('Não sei!'), 'nao sei ')


class DadosEntregues(unittest.TestCase):
    def test_dados_entregues_sem_problemas(self):
        self.assertEqual(cr.verifica(PASTA_DADOS), [])


class FalhasDetectadas(unittest.TestCase):
    # (file, text replaced, replacement, fragment expected in some problem)
    CASOS = [
        ('reference/V_CEP.csv', '69000000,69099999,1302603', '69300000,69339999,1302603',
         'outside the ranges of state 13'),
        ('reference/V_CEP.csv', '70000000,72799999,5300108', '72900000,72999999,5300108',
         'outside the ranges of state 53'),
        ('reference/V_CEP.csv', '90000000,91999999,4314902', '90000000,91999999,4314903',
         'unknown municipality 4314903'),
        ('reference/CNAE.csv', '1011,2,', '1011,3,', '1011: check digit 3, computed 2'),
        ('reference/CADCNAE.csv', '1012,1,"Abate de suínos', '1012,1,"Abate de bovinos',
         '1012 differs from CNAE.csv'),
        ('reference/MUNICIPIOS.csv', '35,50308,São Paulo', '35,50309,São Paulo',
         'check digit should be 8'),
        ('reference/MUNICIPIOS.csv', '31,70206,Uberlândia', '31,70207,Uberlândia',
         '3170207 Uberlândia: check digit should be 6'),
        # An exception covers its own code only, not a mistyped neighbour.
        ('reference/MUNICIPIOS.csv', '22,01919,Bom', '22,01910,Bom', '2201910 Bom Princípio do Piauí: check'),
        ('reference/MUNICIPIOS.csv', '31,70206,Uberlândia\n', '',
         'state 31 (MG) has 852 municipalities, expected 853'),
        ('reference/MUNICIPIOS.csv', '31,70206,Uberlândia\n', '31,70206,Uberlândia\n31,70206,Uberlandia\n',
         "duplicate key '3170206'"),
        ('reference/MUNICIPIOS.csv', '53,00108,Brasília\n', '', 'state 53 (DF) has no municipality'),
        ('reference/DISTRITOS.csv', '31,70206,05,Uberlândia', '31,70207,05,Uberlândia',
         'district Uberlândia of unknown municipality 3170207'),
        ('reference/V_BAIRRO.csv', '15,01402,05,0001,BATISTA CAMPOS', '15,01403,05,0001,BATISTA CAMPOS',
         'BATISTA CAMPOS of unknown municipality 1501403'),
        ('reference/DISTRITOS.csv', '35,48500,05,Santos', '35,48500,06,Santos',
         'seat district 05 missing'),
        ('reference/V_BAIRRO.csv', '35,50308,90,', '35,50308,97,', 'district 97 not in DISTRITOS'),
        ('reference/V_BAIRRO.csv', '43,14902,05,0001,', '43,14902,05,0002,',
         'SETOR must run 0001'),
        ('reference/LOGRAD.csv', '\nAvenida Marginal\n', '\nAvenida marginal\n', 'not in name case'),
        # The product list and the tables that point into it.
        ('reference/CADPROD.csv', '1093.2100,Gomas de mascar,t,1704.10 + 2106.90.50',
         '1093.2100,Gomas de mascar,kg,1704.10 + 2106.90.50', '1093.2100 must read as the help text prints it'),
        ('reference/CADPROD.csv', '1061.2010,Arroz beneficiado (amostra),t,1006.30,1061',
         '1061.2010,Arroz beneficiado (amostra),t,1006.30,1062', "1061.2010: CNAE '1062' is not its class"),
        ('reference/CADPROD.csv', '\n1061.2010,', '\n9061.2010,', "9061.2010: CNAE '1061' is not its class"),
        ('reference/CADPROD.csv', '\n1061.2010,', '\n1061-2010,', "code '1061-2010' is not dddd.dddd"),
        ('reference/CADPROD.csv', 'Cacau em pó (amostra),kg,', 'Cacau em pó (amostra),quilo,',
         "1093.2060: unit 'quilo' not in UNMEDIDAS.csv"),
        ('reference/CADPROD.csv', '(amostra),nenhuma,,1340,', '(amostra),nenhuma,6006.22,1340,',
         '1340.9010: a service code has no NCM'),
        ('reference/CADPROD.csv', 'Xampus (amostra),l,3305.10.00,', 'Xampus (amostra),l,3305.1000,',
         "2063.2010: NCM '3305.1000' is not a list"),
        ('reference/PRODNCM.csv', '17041000,1093.2100', '17049010,1093.2100',
         '17049010 is not one of the NCM codes of 1093.2100'),
        ('reference/PRODNCM.csv', '17041000,1093.2100', '1704100,1093.2100', "NCM '1704100' is not eight digits"),
        ('reference/PRODNCM.csv', '17041000,1093.2100', '17041000,1093.2101', 'unknown product 1093.2101'),
        ('reference/INFPRECOMEDIO.csv', '1093.2100,25400', '1093.2101,25400', 'unknown product 1093.2101'),
        ('reference/INFPRECOMEDIO.csv', '1093.2100,25400', '1093.2100,0', '1093.2100: price must be positive'),
        ('reference/DEPARA.csv', '1093.2010,1093.2100,', '1093.2020,1093.2100,',
         'old code 1093.2020 is still in CADPROD.csv'),
        ('reference/DEPARA.csv', '2421.2005,2421.2010,Placas de aço (amostra),t,',
         '2421.2005,2421.2010,Placas de aço,t,', '2421.2005 -> 2421.2010: description, unit or NCM differ'),
        ('reference/EMPPRD.csv', '\n22333444\n', '\n11222333\n', "duplicate key '11222333'"),
        ('reference/T_DEF_INF.csv', '3,SEDE,S,4,1,SUFIXO', '4,SEDE,S,4,1,SUFIXO', 'positions must run'),
        ('reference/T_DEF_INF.csv', '3,SEDE,S,4,1,SUFIXO', '3,SEDE,S,4,1,SUFIX', "unknown check 'SUFIX'"),
        ('reference/T_DEF_INF_UL.csv', '5,SITCADUL,S,2,1', '5,SITCADUL,S,,1', 'SITCADUL: a text field needs'),
        ('reference/T_DEF_INF_UL.csv', '16,V0191,F,,0,', '16,V0191,F,12,0,', 'V0191: a number has neither'),
    ]

    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        for sub in ('reference', 'frases'):
            shutil.copytree(os.path.join(PASTA_DADOS, sub), os.path.join(self.tmp, sub))

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_cada_falha_e_apontada(self):
        for arquivo, antiga, nova, esperado in self.CASOS:
            with self.subTest(arquivo=arquivo, esperado=esperado):
                caminho = os.path.join(self.tmp, arquivo)
                with open(caminho, 'rb') as f:
                    original = f.read()
                troca_linha(caminho, antiga, nova)
                problemas = cr.verifica(self.tmp)
                with open(caminho, 'wb') as f:
                    f.write(original)
                self.assertTrue(any(esperado in p for p in problemas), problemas)

    def test_frases_com_fim_de_linha_unix(self):
        caminho = os.path.join(self.tmp, 'frases', 'srcjust.dat')
        troca_linha(caminho, 'confirmo\r\n', 'confirmo\n', 'cp1252')
        self.assertTrue(any('srcjust.dat' in p for p in cr.verifica(self.tmp)))

    def test_frases_repetidas_depois_de_normalizar(self):
        caminho = os.path.join(self.tmp, 'frases', 'srcjcomum.dat')
        troca_linha(caminho, 'nada consta\r\n', 'nada consta\r\nNADA CONSTA\r\n', 'cp1252')
        self.assertTrue(any('duplicate' in p for p in cr.verifica(self.tmp)))


if __name__ == '__main__':
    unittest.main()
