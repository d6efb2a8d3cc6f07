<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>PanelPractica</name>
    <message numerus="yes">
        <source>%1: %n comprobaciones; correcto en la %2.ª</source>
        <translation>
            <numerusform>%1: %n comprobación; correcto en la %2.ª</numerusform>
            <numerusform>%1: %n comprobaciones; correcto en la %2.ª</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n comprobaciones; todavía no es correcto</source>
        <translation>
            <numerusform>%1: %n comprobación; todavía no es correcto</numerusform>
            <numerusform>%1: %n comprobaciones; todavía no es correcto</numerusform>
        </translation>
    </message>
</context>
</TS>
