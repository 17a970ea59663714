<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few texts in German, to see a translation reach each kind of text. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>quorvex::show_scores_form</name>
    <message>
        <source>RANK</source>
        <translation>RANG</translation>
    </message>
</context>
<context>
    <name>quorvex::ranks</name>
    <message>
        <source>Your old rank was %1.</source>
        <translation>Dein alter Rang war %1.</translation>
    </message>
    <message>
        <source>NOVICE</source>
        <translation>NEULING</translation>
    </message>
</context>
<context>
    <name>quorvex::help</name>
    <message>
        <source>Now, using the remaining green squares, you must solve the problem.
Do you see the answer?</source>
        <translation>Jetzt löse die Aufgabe mit den übrigen grünen Feldern.
Siehst du die Antwort?</translation>
    </message>
</context>
</TS>
