<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>quorvex::GameMenuBar</name>
    <message>
        <source>Ten Problem Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combat !  Two Player Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediaite Warmup Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Warmup Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Game Tips and Strategies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Trial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Number Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Number Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Number Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise Missed Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise Missed Problems (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Game Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate Multiple Choice Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Multiple Choice Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combat Game Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Solution Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions of the Last Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Tips and Strategies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::Good_bye_form</name>
    <message>
        <source>Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hope you enjoyed playing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goodbye, %1!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::HelpScreen</name>
    <message>
        <source>Grand Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Solution Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Game Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Game Tips and Strategies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice of Missed Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions of the Last Problem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::HintOffer</name>
    <message>
        <source>SEE HINT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::KeyMap</name>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::Multiple_Choice_form</name>
    <message>
        <source>Advanced Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate Multiple Choice Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use addition to solve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use subtraction to solve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use multiplication to solve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use division to solve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use addition, subtraction, multiplicaton, or division  to solve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on next problem button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now click on the show scores button to see your results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click one of the five purple squares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until all choices are visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on one of the purple squares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CORRECT !!! Now click on another solution.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::PracticeWindow</name>
    <message>
        <source>1 problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No practice yet.  A problem that ends after an error, a hint or a wrong UNSOLVABLE can be practised again: choose &quot;Practise Missed Problems&quot; in the Game menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You practised %1.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You practised %1 of %2.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well done: %1 solved with no error and no hint.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is left to practise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to practise again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.   %2:   %3
        First time: %4.   Practice: %5.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reached</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::ProgressChart</name>
    <message>
        <source>No games recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 games, oldest first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::ProgressWindow</name>
    <message>
        <source>Ten Problem Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Trial Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
average %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::PuzzleBoard</name>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNSOLVABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Players P and Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::Screen</name>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvex / %1 / %2 Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You Sure You Want To Quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::SolutionsWindow</name>
    <message>
        <source>1 way to reach %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ways to reach %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problem has ended yet. Finish one, then look here again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no way to reach %1. Here is why:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::StartButton</name>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::basic_warmup_selection_form</name>
    <message>
        <source>Select Operation For Basic Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which Operation Would You Like To Practice?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::combat</name>
    <message>
        <source>Skip Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Player - if you see the answer, press the &quot;%1&quot; key. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Left %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steal Time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, Player %1, you took too long to answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s Score  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Q please click on the first number of your solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player P please click on first number of your solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::end_boxes</name>
    <message>
        <source>Game Over </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well Done, %1!!! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You get a 20 percent bonus because you didn&apos;t use any hints!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Bonus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your New Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations, %1!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::help</name>
    <message>
        <source>Quorvex

A math game for children and students.  Solve puzzles with three, four, and five numbers, sharpen your skills in the multiple-choice warm-up games, and challenge a friend in the two-player Combat game.

Your scores are kept in the file math.txt in the folder the game is started from.

Made by Vennick Software.
Thanks to every player who tested the games.</source>
        <extracomment>about</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combat is a race between two players, P and Q, who share one keyboard.  Q&apos;s box is on the left and P&apos;s box is on the right.  Choose &quot;Combat !  Two Player Game&quot; in the Options menu of the Three or Four Number game to play.

When a problem has been dealt, the first player who sees the answer presses his or her key: &quot;P&quot; or &quot;Q&quot;.  That player then has 8 seconds to click on the first number of the solution, and 40 seconds from then to finish the solution with the mouse.  The time left shows in the status bar.

A correct answer earns 1 point.  A wrong step (once you click the button beside it) or running out of time costs 1 point, and the other player then has 15 seconds to press his or her key and steal the problem, starting again from the numbers as they were dealt.  If that player fails too, he or she also loses 1 point; then, or if nobody steals in time, the first step of the solution is shown.  A key only counts while your box is black.

On levels 3 and 4 some problems have no solution.  Press your key and then click on UNSOLVABLE.  If you are right you earn 1 point; if the problem can be solved you lose 1 point.

If nobody sees the answer, click on Skip Problem to see the first step of the solution and go on to the next problem; it also gives up a steal.  Nobody&apos;s score changes.  After a problem, Help &gt; Solutions of the Last Problem shows every way to solve it.

The first player to reach 5 points wins.  A score can drop below zero!  There are no hints in combat, and combat games are not saved in your score history.</source>
        <extracomment>combat_instructions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome!  Here is an explanation of the two types of games, the Multiple Choice Warm-up games and the Three, Four, and Five Number Puzzle games.

Multiple Choice Warm-up Games

There are three levels of warm-up games: Basic, Intermediate, and Advanced.  The warm-up games sharpen your addition, subtraction, multiplication, and division so that you are ready for the puzzle games.  If you are still learning your math facts, play the Basic game.  If you know your facts well, try the Intermediate game.  If you want a real challenge, play the Advanced game.

In the Basic Warm-up game you choose the operation you want to practice: addition, subtraction, multiplication, or division.  Two numbers are shown, and you click on the purple square that holds the answer.  For example, if you chose multiplication, the problem might be 3 times 6, and the choices might be 10, 12, 16, 18, and 20.  The answer is 18, so you would click on 18.

The Intermediate Warm-up game uses all four operations, but it does not tell you which one to use.  For example, the problem might be 3 ? 6 with the choices 9, 12, 16, 19, and 22.  Only one of the choices can be made from 3 and 6.  The answer is 9, because 3 + 6 = 9.

In the Advanced Warm-up game every answer that you can make from the two numbers is among the choices, and you must find ALL of them.  For example, the problem might be 3 ? 6 with the choices 2, 3, 6, 9, and 18.  There are four answers: 2 (6 divided by 3), 3 (6 - 3), 9 (3 + 6), and 18 (3 times 6).  Only 6 cannot be made, so you would click on 2, 3, 9, and 18.

Each warm-up game has ten problems, or you can race the clock in a one-minute time trial.  Every problem is worth 100 points plus a time bonus for answering quickly, and a wrong click costs you points.

We suggest that you work your way up: start with the Basic game, move on to the Intermediate game when the Basic game feels easy, and then try the Advanced game.  When you can do the Advanced game well, you are ready for the puzzle games!

Puzzle Games

In the puzzle games you are given three, four, or five numbers and an answer.  You must reach the answer by using ALL of the given numbers, each exactly once, with addition, subtraction, multiplication, and division.  You solve the problem one step at a time with the mouse: click on a number, then on an operation, and then on a second number.  The result of each step can be used in the next step.

For example, if the numbers are 3, 4, and 5 and the answer is 2, you could solve the problem like this: 3 + 4 = 7, and then 7 - 5 = 2.  You have used 3, 4, and 5 once each, and you have reached 2.

Start with the Three Number game.  When it becomes easy, move on to the Four Number game, and then to the Five Number game, the greatest challenge of all.

Each puzzle game has four levels.  Level one is the easiest, and each level is harder than the one before it.  On levels three and four of the Three and Four Number games, some problems have no solution at all.  When you are sure that a problem cannot be solved, click on UNSOLVABLE.  If you get stuck, the game offers you a hint after a few seconds; you choose how long it waits in the Settings menu.

Each problem is worth 100 points plus a time bonus for solving it quickly.  A mistake costs you the time bonus and half of the problem&apos;s points, and so does a hint on most levels, so think before you click!

You can play the puzzle games in two ways.  In the Ten Problem game you solve ten problems.  In the Time Trial game you solve as many problems as you can before the time runs out: two and a half minutes in the Three Number game and four minutes in the Four and Five Number games.  If you finish a time trial without taking a hint, you earn a bonus of 20 percent.  Most players prefer the Time Trial game!  Choose the way you want to play in the Options menu.  Two players can also race each other in the Combat game of the Three and Four Number games.

After every game you see your score, your highest score, the average of your last ten games, and your rank.  The computer remembers every game you play, so you can watch yourself improve.

Have fun!</source>
        <extracomment>grand_overview</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the &apos;No Solution&apos; levels!  The &apos;No Solution&apos; levels are levels three and four of the three-number and four-number problem games.  These levels have greater challenge because some of the problems have no solutions.  

The &apos;No Solution&apos; levels have a practical purpose; many problems in real life have no solution.  Learning to recognize them is a valuable skill.  It can be harder to see that a problem has no solution than to solve one, because you must be sure that nothing you could try will work.

Furthermore, these levels teach you that many times when it appears that a problem has no solution, it actually does.  Before you click UNSOLVABLE, look again: try the numbers in a different order, and try multiplication and division as well as addition and subtraction.  Calling a problem unsolvable when it has a solution counts as a mistake.

Also, playing these levels teaches valuable strategies.  There are no more than two unsolvable problems in any game.  Therefore, after you encounter two unsolvable problems you know the rest must be solvable.

Good luck!</source>
        <extracomment>no_solution</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can play the game in two different ways.  In the ten-problem game you solve ten problems, and your score is the total of their points.  In time-trial mode you solve as many problems as you can before the clock runs out.  Choose the way you want to play in the Options menu.

We recommend starting on level one of the three-number problems.  When you decide you need more of a challenge, move on to the next level.  Good luck!</source>
        <extracomment>overview_bottom</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quorvex.  Get ready to play an exciting math game that will challenge you, no matter how far you advance.  Prepare for a challenge!

There are three games from which to choose.  In the three-number, four-number and five-number games you use all of the given numbers to reach the answer.  Each game has four levels, so there are twelve levels in all.  Levels three and four of the three-number and four-number games contain some problems that cannot be solved, but never more than two in each set of problems.</source>
        <extracomment>overview_top</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       The TIME BONUS decreases until it reaches zero, or you enter an incorrect solution or take a hint.
       You can earn another bonus if you don&apos;t take any hints over the course of a time-trial game.  This bonus is 20 percent of your score.</source>
        <extracomment>scoring_bonuses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Each problem is worth a maximum of 100 points plus the time bonus.  An incorrect solution or a hint sets the time bonus to zero and cuts the problem&apos;s score in half, and every further mistake halves it again.  For example, if you take a hint on a four-number problem, that problem can earn at most 50 points.  (On level one of the three-number game a hint costs only the time bonus.)</source>
        <extracomment>scoring_points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Every time you play a game, the computer remembers your score.  Each score gets a rank, from NOVICE up to EINSTEIN; for example, a score of 1230 in a ten-problem game ranks Einstein on any level.  The computer also averages your last 10 games at the same level and mode and gives that average a second rank.  When your average climbs into a higher rank, you are promoted!</source>
        <extracomment>scoring_ranks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 
 
++ Try factoring the answer - that is, find the product of two numbers that equal the answer.  For example, if the answer is 24, think of 2 x 12, 3 x 8, and 4 x 6.  Then see whether you can make one of those numbers from the other given numbers.  With 4, 5, and 1 and the answer 24: 5 + 1 = 6, and 4 x 6 = 24.  In the four- and five-number games you can even build both factors: with 1, 3, 2, and 4 and the answer 24, make 1 + 3 = 4 and 2 + 4 = 6, and then 4 x 6 = 24.
    A note on prime numbers: a prime number, such as 7, 13, 17, or 29, can be divided evenly only by itself and 1, so factoring will not help much.  Instead, look for a product that is one or two away from the answer, and then add or subtract the rest.  For example, with 3, 5, and 2 and the answer 17: 3 x 5 = 15, and 15 + 2 = 17.

++ Pair up the numbers and take their differences.  Two numbers that are close together give a small difference, such as 1 or 2, and small numbers are easy to use in the next step.  For example, with 12, 11, and 5 and the answer 6: 12 - 11 = 1, and 1 + 5 = 6.  In the four- and five-number games, look at every pair; there are more pairs than you might think, and a difference of 1 or 2 is often the key to the whole problem.

++ Find a product that is close to the answer, and then use the remaining numbers to make up the difference.  For example, with 4, 7, and 3 and the answer 31: 4 x 7 = 28 is close to 31, and 28 + 3 = 31.  If the product is too big, subtract instead: with 6, 5, and 2 and the answer 28, 6 x 5 = 30, and 30 - 2 = 28.  When the answer is large, a product is almost always part of the solution, because adding small numbers cannot get you there.

++ Simplify the numbers on the left side of the equals sign.  Big numbers are hard to work with, but dividing one given number by another, or subtracting one from another, can turn two big numbers into one small number.  For example, with 36, 9, and 5 and the answer 20: 36 / 9 = 4, and 4 x 5 = 20.  Once the numbers are small, the rest of the problem is often easy to see.

++ &quot;Cast out&quot; a number.  Sometimes you can reach the answer with some of the numbers and have one or two numbers left over.  Make the leftover numbers into a 1 and multiply by it, or make them into a 0 and add it; the answer does not change.  For example, with 2, 3, 7, and 8 and the answer 6: 2 x 3 = 6, 8 - 7 = 1, and 6 x 1 = 6.  You have used every number once, and the 7 and the 8 have been cast out.  In the same way, two pairs that give the same result, such as 3 + 1 and 6 - 2, make a 0 when you subtract one result from the other.

++ Set the hint delay to suit your play.  In the Settings menu, under Hint Delay, you can choose how many seconds the game waits before it offers you a hint, from 5 to 60 seconds, or No Hint at all.  If you are just starting, a short delay keeps you from getting stuck.  As you get better, choose a longer delay, so that you have time to find the answer yourself and keep your points.  Remember that a hint costs you the time bonus and, on most levels, half of the problem&apos;s points.

++ In a time trial game, do not take a hint on what you think is your last problem.  If you finish a time trial without taking any hints, you earn a bonus of 20 percent of your score.  A single hint, even on the very last problem, loses the whole bonus, which is usually worth far more than one problem.  Keep an eye on the Time Left clock, and when it is nearly out, work the last problem on your own.</source>
        <extracomment>suggestions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using ALL of the given numbers ONCE, solve the problem.  You may use addition, subtraction, multiplication, and division.  Click continue to see a sample problem.</source>
        <extracomment>tutorial_description</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The green squares are the numbers used to solve the problem.  In this case, you must figure out how to use 4, 3, and 5 to get 6.  The solution is 4 - 3 = 1; 1 + 5 = 6.  Therefore, the first step in solving the problem is 4 - 3 = 1.  In the game, you would click on 4, then minus, then 3.</source>
        <extracomment>tutorial_step_one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now, using the remaining green squares, you must solve the problem.
Do you see the answer?</source>
        <extracomment>tutorial_step_two</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 levels insure that you will always be challenged, no matter how smart you get!
A virtually infinite number of problems are generated.
Unlimited hours of game play are available.
The game is extremely easy to learn - but impossible to master completely.
Teaches problem solving, factoring, pre-algebra, addition, subtraction, division, and multiplication.
Exciting one-on-one play is available!
Teaches pre-algebra painlessly - without the player even being aware of it.
Hints are given - a valuable learning tool.
Strategy tips are given to boost learning.
Players will see their math scores zoom!  Typical improvement - scores double in a few sessions.</source>
        <extracomment>why_play</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::hints</name>
    <message>
        <source> HINT   %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HINT  %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First step of problem:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HINT    %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops - there is no solution!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::instructions_form</name>
    <message>
        <source>Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Game Instructions </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEP ONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEP TWO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Me The First Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Me The Second Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::multple_choice_instructions_form</name>
    <message>
        <source>First, using subtraction, you get 5 - 3 = 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next, using subtraction, you get 5 - 3 = 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finally, using subtraction, you get 5 - 3 = 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next, using addition, you get 5 + 3 = 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finally, using addition, you get 5 + 3 = 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next, using multiplication, you get 5 x 3 = 15.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finally, using multiplication, you get 5 x 3 = 15.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on one of the purple squares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible Solutions to Choose From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show me the answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:  You would have to click on ALL of the solutions to answer the problem correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Multiple Choice Warm-up Game Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game, you use addition, subtraction, multiplication, or division to solve problems.  There will be more than one solution and you must click on ALL sollutions to answer the problem correctly.  For a sample problem, click continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate Multiple Choice Warm-up Game Instructions </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game, you use addition, subtraction, multiplication, or division to solve problems.  Once you know the answer, click on the corresponding purple square.  Click the continue button to see a sample problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you see a solution?  If you do, click on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you see the solution?  If you do, click on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now Click On The Next Correct Solution.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::name_form</name>
    <message>
        <source>Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First time players, please type your name.  When you&apos;re done, click OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otherwise, please select your name from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter your name to play!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, your name cannot contain a quotation mark (&quot;).  Please type your name without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, your name must fit on one line.  Please type it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, your first name is already being used by another player.  Please enter your first and last name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::practice</name>
    <message>
        <source>Practice %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no error, no hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, UNSOLVABLE named wrongly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers %1, target %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::progress</name>
    <message>
        <source>%1 Numbers, level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced warm-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate warm-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition warm-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction warm-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication warm-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division warm-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::puzzle</name>
    <message>
        <source>SEE THIRD STEP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEE FOURTH STEP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five-Number Puzzle Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select from green squares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an operation below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on valid square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now click below on the correct operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now select plus, minus, times, or divides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, wrong start.  Click to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, second step is wrong.  Click to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, you are wrong. Click to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four-Number Puzzle Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the first number from your solution or on UNSOLVABLE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, third step is wrong.  Click to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, there is an answer.  Click on the correct number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the Play Again button to start another game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on next problem button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on a green square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on one of the black operation squares below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, the numbers must divide evenly.  Select again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now click on the correct operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now click on the next number from your solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the first number from your solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now click on the first number from your solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now click on the first number from your solution or on UNSOLVABLE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-Number Puzzle Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Problem </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, wrong start.  Click to redo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opps, wrong answer.  Click to try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::ranks</name>
    <message>
        <source>NOVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VETERAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALCULATOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATH PRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATH WHIZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATH GENIUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EINSTEIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   0   NOVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  800   LEARNER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  900   VETERAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1000   CALCULATOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1100   MATH PRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1150   MATH WHIZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1200   MATH GENIUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1230   EINSTEIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  150   LEARNER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  300   VETERAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    450   CALCULATOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    600   MATH PRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    750   MATH WHIZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1000   MATH GENIUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1250   EINSTEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 LEVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Highest Scores:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOUR LAST %1 GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Your Last %1 Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Warm-up Game  - Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Warm-up Game  - Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Warm-up Game  - Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Warm-up Game  - Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Numbers Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Numbers Puzzle Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Numbers Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Numbers Puzzle Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Numbers Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Numbers Puzzle Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvex / %1 / %2 Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your old rank was %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new rank is %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::records</name>
    <message>
        <source>Score Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, your score could not be saved.  The score file &quot;math.txt&quot; could not be written in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try the time-trial game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t tried playing the time-trial game yet.  Many players find that game more exciting than the ten-problem game.  To play the time trial game, go to &apos;Options&apos; on the menu bar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::roster</name>
    <message>
        <source>Scores Cannot Be Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvex cannot create or write its score file &quot;math.txt&quot; in this folder, so your scores cannot be saved here.  You can still play, but no game will be recorded.  To keep your scores, start Quorvex from a folder you are allowed to write to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::scoring</name>
    <message>
        <source>Time Bonus %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Score  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Score%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Left%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::scoring_form</name>
    <message>
        <source>Bonuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::show_scores_form</name>
    <message>
        <source>Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAY SAME LEVEL AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To play another game at a different level click on the Game menu at the top of the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCORE SUMMARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THIS GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOUR HIGHEST SCORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve been promoted...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep up the good work!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations, %1!!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::solutions</name>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest below %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing below %1 can be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest above %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing above %1 can be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is one of the numbers, but every number must be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving out %1 would do it: %2. But every number must be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fraction would do it: %1. But %2 is not a whole number, and every division must come out even.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fraction would do it: %1. But every division must come out even.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not even a fraction or leaving a number out would make %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::startup_form</name>
    <message>
        <source>Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vennick Software Presents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Any Key To Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::warmup::ChalkBoard</name>
    <message>
        <source>SOLUTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well Done, %1!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::welcome_form</name>
    <message>
        <source>Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ready for a Math adventure!  We recommend that you  try the Warm-up Multiple Choice games before playing the Main Puzzle games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are still learning basic math, click here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have confidence in your basic Math skills, click here for the Intermediate Multiple Choice Warm-up game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you would like a more difficult challenge, click here for the Advanced Multiple Choice Warm-up game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Warm-up Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or to jump right into the Main games, click here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Puzzle Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to learn more about first?  Click here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Me!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome, %1!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::why_play_form</name>
    <message>
        <source>There are many reasons to play Quorvex!  Here are just a few:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
