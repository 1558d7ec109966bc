using System;
using System.Collections.Generic;
using System.Globalization;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>The numbers a chart's settings take: each is finite, or NaN where NaN says "not
    /// set"; a unit is above zero and a logarithm's base above one. Another is refused, naming the
    /// setting, before anything changes. The rules check what a caller gives: a copy that carries
    /// its source's values (see <see cref="Copying.IsCarrying"/>) gives the value as the source
    /// holds it, as a deck saved before a rule came in may hold one that the rule refuses.</summary>
    internal static class ChartNumbers
    {
        /// <summary>One datum of a chart's data (a cell's, a value's, a category's), as it is stored:
        /// one value, not a list of them, and a finite number where it is a number.</summary>
        internal static object Datum(object value, string holder)
        {
            // A lent Python list or tuple arrives as a list or an array of its items.
            if (value is List<object> or object[]) throw new ArgumentException($"{holder} holds one value, not a list of values.");
            return Number(value, holder);
        }

        /// <summary>A datum that is a number, finite; any other as it is.</summary>
        internal static object Number(object value, string holder) => value switch
        {
            double number => Finite(number, Possessive(holder) + " number"),
            float single => Finite(single, Possessive(holder) + " number"),
            _ => value,
        };

        private static string Possessive(string holder) => holder + "'s";

        /// <summary>A datum read as a chart's number: the one reading of a text as a number, which
        /// a chart's values and its workbook's formulas share. A number is as it is held (one that is
        /// not finite only where a deck saved before the rules came in holds it); a text is the number
        /// it spells in invariant form (blanks around it, "Infinity" in any case) where that is
        /// finite, and NaN, a number error, where it is not ("1e999", " -INFINITY "): a value that
        /// refers to it reads no number, a formula that refers to it gives "#NUM!". What is no number
        /// (none, a truth value, a date, another text) is null.</summary>
        internal static double? Read(object data) => data switch
        {
            null => null,
            bool => null,
            string text => Spelled(text) is double number ? (double.IsFinite(number) ? number : double.NaN) : null,
            IConvertible number when data is not DateTime => number.ToDouble(CultureInfo.InvariantCulture),
            _ => null,
        };

        /// <summary>A text that a caller gives a value that keeps numbers only, as the number it
        /// spells, held to the rule as a number given is (refused, naming the holder, where it is
        /// not finite); NaN where it spells none.</summary>
        internal static double Given(string text, string holder) =>
            Spelled(text) is double number ? Finite(number, Possessive(holder) + " number") : double.NaN;

        private static double? Spelled(string text) =>
            double.TryParse(text, NumberStyles.Float, CultureInfo.InvariantCulture, out var number) ? number : null;

        internal static double Finite(double value, string what) =>
            double.IsInfinity(value) ? Refused(value, what, "a finite number") : value;

        internal static float Finite(float value, string what) =>
            float.IsInfinity(value) ? (float)Refused(value, what, "a finite number") : value;

        internal static double Positive(double value, string what) =>
            value <= 0 || double.IsInfinity(value) ? Refused(value, what, "a finite number above zero") : value;

        internal static double Base(double value, string what) =>
            value <= 1 || double.IsInfinity(value) ? Refused(value, what, "a finite number above one") : value;

        internal static float NotNegative(float value, string what) =>
            value < 0 || float.IsInfinity(value) ? (float)Refused(value, what, "a finite number of zero or more") : value;

        /// <summary>The value where a copy carries it (a float's exactly), else the refusal of it.</summary>
        private static double Refused(double value, string what, string kind) =>
            Copying.IsCarrying ? value
                : throw new ArgumentOutOfRangeException(
                    "value", $"{what} is {kind} (or NaN, not set), not {value.ToString(CultureInfo.InvariantCulture)}.");
    }
}
