using System;
using System.Globalization;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test-only entries, called by the test suite through ctypes, that move dates, times and
    /// time spans through the module's read and write slots and show the .NET values they become.
    /// A Python object comes in as a borrowed pointer; a result is a new Python object, or 0 with
    /// a Python error pending.
    /// </summary>
    public static unsafe class DateTimeProbe
    {
        // What a lent object is read as.
        private const int AsDateTime = 0;
        private const int AsDate = 1;
        private const int AsTime = 2;
        private const int AsTimeSpan = 3;

        /// <summary>
        /// The .NET text of a lent object read as <paramref name="which"/> (0 datetime, 1 date,
        /// 2 time, 3 timedelta): "DateTime &lt;o&gt; &lt;kind&gt;", "DateTimeOffset &lt;o&gt;" or
        /// "TimeSpan &lt;c&gt; &lt;ticks&gt;".
        /// </summary>
        public static IntPtr Describe(IntPtr obj, int which)
        {
            try
            {
                return Read(obj, which, out object value) ? Callbacks.NewStr(Text(value)) : IntPtr.Zero;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>A lent object read as <paramref name="which"/> and written back as a new Python object.</summary>
        public static IntPtr RoundTrip(IntPtr obj, int which)
        {
            try
            {
                return Read(obj, which, out object value) ? Write(value) : IntPtr.Zero;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>
        /// A value that .NET parses from invariant text, as a new Python object: 0 a DateTime
        /// (round-trip kind), 1 a DateTimeOffset, 2 a TimeSpan in the constant ("c") format.
        /// </summary>
        public static IntPtr Parse(char* units, int count, int which)
        {
            try
            {
                string text = new string(units, 0, count);
                object value = which switch
                {
                    0 => DateTime.Parse(text, CultureInfo.InvariantCulture, DateTimeStyles.RoundtripKind),
                    1 => DateTimeOffset.Parse(text, CultureInfo.InvariantCulture),
                    2 => TimeSpan.ParseExact(text, "c", CultureInfo.InvariantCulture),
                    _ => throw new ArgumentOutOfRangeException(nameof(which), which, "Unknown value type."),
                };
                return Write(value);
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>A local DateTime of the ticks, in the process's time zone, as a new Python datetime.</summary>
        public static IntPtr NewLocal(long ticks)
        {
            try
            {
                return DateTimeCodec.NewDateTime(new DateTime(ticks, DateTimeKind.Local));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>A new Python timezone; a negative count passes no name.</summary>
        public static IntPtr NewTimeZone(char* units, int count, long offsetTicks)
        {
            try
            {
                string name = count < 0 ? null : new string(units, 0, count);
                return DateTimeCodec.NewTimeZone(name, new TimeSpan(offsetTicks));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        private static bool Read(IntPtr obj, int which, out object value)
        {
            switch (which)
            {
                case AsDateTime:
                    return DateTimeCodec.ReadDateTime(obj, out value);
                case AsDate:
                {
                    bool read = DateTimeCodec.ReadDate(obj, out DateTime date);
                    value = date;
                    return read;
                }
                case AsTime:
                    return DateTimeCodec.ReadTime(obj, out value);
                case AsTimeSpan:
                {
                    bool read = DateTimeCodec.ReadTimeSpan(obj, out TimeSpan span);
                    value = span;
                    return read;
                }
                default:
                    throw new ArgumentOutOfRangeException(nameof(which), which, "Unknown value type.");
            }
        }

        private static IntPtr Write(object value) => value switch
        {
            DateTime dateTime => DateTimeCodec.NewDateTime(dateTime),
            DateTimeOffset offset => DateTimeCodec.NewDateTimeOffset(offset),
            TimeSpan span => DateTimeCodec.NewTimeDelta(span),
            _ => throw new NotSupportedException($"No date or time form for {value?.GetType().FullName ?? "null"}."),
        };

        private static string Text(object value) => value switch
        {
            DateTime dateTime => $"DateTime {dateTime.ToString("o", CultureInfo.InvariantCulture)} {dateTime.Kind}",
            DateTimeOffset offset => $"DateTimeOffset {offset.ToString("o", CultureInfo.InvariantCulture)}",
            TimeSpan span => $"TimeSpan {span.ToString("c", CultureInfo.InvariantCulture)} {span.Ticks}",
            _ => throw new NotSupportedException($"No text for {value?.GetType().FullName ?? "null"}."),
        };
    }
}
