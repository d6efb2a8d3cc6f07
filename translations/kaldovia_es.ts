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
<context>
    <name>TablaClase</name>
    <message numerus="yes">
        <source>Correcto en la %1.ª de %n comprobaciones</source>
        <translation>
            <numerusform>Correcto en la %1.ª de %n comprobación</numerusform>
            <numerusform>Correcto en la %1.ª de %n comprobaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comprobaciones; todavía no es correcto</source>
        <translation>
            <numerusform>%n comprobación; todavía no es correcto</numerusform>
            <numerusform>%n comprobaciones; todavía no es correcto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHojaEjercicios</name>
    <message numerus="yes">
        <source>%n ejercicios en la hoja.</source>
        <translation>
            <numerusform>%n ejercicio en la hoja.</numerusform>
            <numerusform>%n ejercicios en la hoja.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmResultadosClase</name>
    <message numerus="yes">
        <source>%n LÍNEAS DE LOS RESULTADOS ESTÁN DAÑADAS Y NO SE HAN CONTADO.</source>
        <translation>
            <numerusform>%n LÍNEA DE LOS RESULTADOS ESTÁ DAÑADA Y NO SE HA CONTADO.</numerusform>
            <numerusform>%n LÍNEAS DE LOS RESULTADOS ESTÁN DAÑADAS Y NO SE HAN CONTADO.</numerusform>
        </translation>
    </message>
</context>
</TS>
