using System;
using System.Globalization;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>The numbers a chart's settings take: each is finite, or NaN where NaN says "not
    /// set"; a unit is above zero and a logarithm's base above one. Another is refused, naming the
    /// setting, before anything changes.</summary>
    internal static class ChartNumbers
    {
        internal static double Finite(double value, string what) =>
            double.IsInfinity(value) ? throw Refused(value, what, "a finite number") : value;

        internal static float Finite(float value, string what) =>
            float.IsInfinity(value) ? throw Refused(value, what, "a finite number") : value;

        internal static double Positive(double value, string what) =>
            value <= 0 || double.IsInfinity(value) ? throw Refused(value, what, "a finite number above zero") : value;

        internal static double Base(double value, string what) =>
            value <= 1 || double.IsInfinity(value) ? throw Refused(value, what, "a finite number above one") : value;

        internal static float NotNegative(float value, string what) =>
            value < 0 || float.IsInfinity(value) ? throw Refused(value, what, "a finite number of zero or more") : value;

        private static ArgumentOutOfRangeException Refused(double value, string what, string kind) =>
            new ArgumentOutOfRangeException("value", $"{what} is {kind} (or NaN, not set), not {value.ToString(CultureInfo.InvariantCulture)}.");
    }
}
