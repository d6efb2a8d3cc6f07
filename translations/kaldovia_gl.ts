<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="es">
<context>
    <name>ColumnaComandos</name>
    <message>
        <source>Cargar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Fichero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar fichero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargar vistas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargar alzado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargar planta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargar perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargar perspectiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva pieza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EJERCICIO CORRECTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compara el dibujo con la solución del ejercicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borra todo el dibujo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnaFicheros</name>
    <message>
        <source>Ejercicio anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejercicio siguiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de ejercicios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba o elija el nombre del ejercicio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CursorRejilla</name>
    <message>
        <source>auxiliar oculta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>continua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>discontinua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auxiliar de puntos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>segmentos dibujados: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 de %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>Pregunta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Figuras</name>
    <message>
        <source>FIGURA %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImagenPieza3D</name>
    <message>
        <source>Pieza en 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>detrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la izquierda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la derecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arriba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista desde %1</source>
        <extracomment>%1 and %2: the sides the piece is seen from, as &quot;delante&quot;, &quot;la izquierda&quot;, &quot;arriba&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista desde %1 y %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, en la posición inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, tamaño %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, con las aristas ocultas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Impresion</name>
    <message>
        <source>HolA;</source>
        <extracomment>The first line of the printer&apos;s test page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adios;</source>
        <extracomment>The last line of the printer&apos;s test page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaminaVistas</name>
    <message>
        <source>ALZADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLANTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERFIL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarcaAlzado</name>
    <message>
        <source>A</source>
        <extracomment>The initial of &quot;alzado&quot;, the front view, beside the arrow pointing at the front.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>EL FICHERO NO EXISTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO HAY NINGUN FICHERO SELECCIONADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPERACION CANCELADA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL FICHERO HA SIDO CREADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE. ¿DESEA SOBREESCRIBIR EL FICHERO?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿ESTA SEGURO DE QUERER ELIMINAR EL FICHERO?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca el nombre del fichero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL FICHERO NO TIENE UN FORMATO VALIDO O NO SE PUEDE LEER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO SE HA PODIDO GUARDAR EL FICHERO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO SE HA PODIDO ELIMINAR EL FICHERO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO SE ENCUENTRA LA CARPETA DE DATOS: </source>
        <extracomment>Followed by the folder&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOMBRE DE FICHERO NO VALIDO: NO PUEDE SER . NI .. NI CONTENER \ / : * ? &quot; &lt; &gt; | NI CARACTERES ESPECIALES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MensajesDibujo</name>
    <message>
        <source>NO SE PUEDEN DIBUJAR MAS DE 50 LINEAS Y 50 CIRCULOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LA ESCALA NO ES UN NUMERO VALIDO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Modos</name>
    <message>
        <source>Dibujar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotorPerspectivas</name>
    <message>
        <source>CONTINUAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DETENER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Nombres</name>
    <message>
        <source>VISTAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VISTAS (IMPRIMIR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUEVA PIEZA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VISTAS 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIBUJAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERSPECTIVAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESCALAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIEZA EN 3D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RejillaCubos</name>
    <message>
        <source>Fila %1, columna %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuperficiePuntos</name>
    <message>
        <source>empieza aquí el trazo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trazos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableroVistas2</name>
    <message>
        <source>Dibujar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anular Dibujar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anular Borrar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VentanaDibujo</name>
    <message>
        <source>Dibujar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anular dibujar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anular Dibujar Circulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar elemento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar selección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redibujar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar cuadricula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargar fichero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar fichero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar fichero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablero de dibujo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujar líneas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada punto que se pulse en el tablero se une con una línea al anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anular dibujar líneas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deja de dibujar líneas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujar círculos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El primer punto que se pulse es el centro y el segundo da el radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deja de dibujar círculos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borra la línea entre los dos puntos que se pulsen o el círculo de ese centro y radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borra lo que queda dentro del rectángulo entre los dos puntos que se pulsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borra todo el dibujo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibuja de nuevo todo lo que guarda el tablero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibuja los puntos de la cuadrícula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordenada X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordenada Y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VentanaPieza3D</name>
    <message>
        <source>Posición inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuelve a ver la pieza como en la perspectiva del ejercicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver aristas ocultas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VentanaVistas</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar errores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichero cargado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Señala los segmentos erróneos después de comprobar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEscalas</name>
    <message>
        <source>Realidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escalas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escala:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escalar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibuja en el plano las líneas del tablero a esta escala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El factor de escala que usa Escalar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibuja en el plano las líneas del tablero a la escala escrita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar plano</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPerspectivas</name>
    <message>
        <source>Ocultar vistas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIMPIAR LA PANTALLA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EJECUTAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor de tiempo incorrecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo de la figura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vistas de la figura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos entre dos pasos de la animación</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPieza</name>
    <message>
        <source>Alzado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planta: clic sube, clic derecho baja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frente</source>
        <extracomment>Below a grid of the piece&apos;s plan: the side the alzado shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capa (1 abajo): clic pone o quita un cubo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cubos: %1. Trazos del ejercicio de VISTAS 2: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <extracomment>Strokes used out of those the exercise can hold: &quot;12 de 50&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>más de %1, no se puede guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LA PIEZA NO TIENE NINGUN CUBO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LA PIEZA NECESITA MAS TRAZOS DE LOS QUE CABEN EN VISTAS 2 (%1): NO SE PUEDE GUARDAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO SE HA PODIDO GUARDAR EL EJERCICIO DE VISTAS 2, ASI QUE TAMPOCO SE HA GUARDADO EL DE VISTAS: LA PIEZA NO SE HA GUARDADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LA PIEZA SE HA GUARDADO EN VISTAS, PERO NO SE HA PODIDO GUARDAR EN VISTAS 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capa %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altura %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con cubo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vacía</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LA PIEZA TIENE UN HUECO QUE NO SE VE EN NINGUN DIBUJO DEL EJERCICIO: EL ALUMNO SOLO PODRA VERLO EN LA VISTA 3D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>DIBUJAR PERSPECTIVAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERSPECTIVAS Y VISTAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRUEBAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIBUJAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESCALAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SALIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIBUJO TÉCNICO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vistas y perspectivas para Educación Secundaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sistema diédrico, perspectiva isométrica y caballera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versión 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software libre con licencia MIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto KALDOVIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idioma (al volver a abrir el programa):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figuras que se dibujan paso a paso en perspectiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujar las vistas de una pieza en perspectiva isométrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unir puntos para dibujar las vistas de una pieza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujar líneas y círculos sobre una cuadrícula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujar y ver el dibujo a escala en un plano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar el programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emblema del programa: un cubo en perspectiva isométrica</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVistasIsoImprimir</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposible imprimir el formulario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposible guardar el formulario en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichero cargado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir una página de prueba</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVistasIsometrico</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVistasIsometrico2</name>
    <message>
        <source>Deshacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar puntos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trazos dibujados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une con trazos los puntos que se pulsen, uno tras otro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borra el trazo entre los dos puntos que se pulsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quita el último trazo dibujado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
