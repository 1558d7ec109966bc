using System;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// DateTime, DateTimeOffset and TimeSpan values in the words the native module exchanges:
    /// a DateTime is one word with the ticks in bits 0 to 61 and the kind in bits 62 and 63
    /// (0 unspecified, 1 UTC, 2 and 3 local), followed where it goes to Python by the local offset;
    /// a DateTimeOffset is the clock ticks and the offset ticks; a TimeSpan is its tick count.
    /// The Read and New methods go through the module's read and write slots; a false or 0 result
    /// means that a Python error is pending, which the caller passes on untouched.
    /// </summary>
    internal static unsafe class DateTimeCodec
    {
        internal const long TickMask = (1L << 62) - 1;

        // Results of the datetime and time read slots.
        internal const int ReadFailed = 0;
        internal const int ReadNaive = 1;
        internal const int ReadAware = 2;

        internal static DateTimeKind KindOf(long word) => ((ulong)word >> 62) switch
        {
            0 => DateTimeKind.Unspecified,
            1 => DateTimeKind.Utc,
            _ => DateTimeKind.Local,
        };

        internal static DateTime DecodeDateTime(long word) => new DateTime(word & TickMask, KindOf(word));

        /// <summary>The clock's kind bits are ignored; .NET checks the offset and the UTC range.</summary>
        internal static DateTimeOffset DecodeDateTimeOffset(long clockTicks, long offsetTicks) =>
            new DateTimeOffset(clockTicks & TickMask, new TimeSpan(offsetTicks));

        internal static TimeSpan DecodeTimeSpan(long ticks) => new TimeSpan(ticks);

        /// <summary>The DateTime word and, for a local value, its offset from UTC at that time.</summary>
        internal static void EncodeDateTime(DateTime value, long* words)
        {
            if (words == null) throw new ArgumentNullException(nameof(words));
            long kind = value.Kind switch { DateTimeKind.Utc => 1, DateTimeKind.Local => 2, _ => 0 };
            words[0] = value.Ticks | (kind << 62);
            words[1] = value.Kind == DateTimeKind.Local ? TimeZoneInfo.Local.GetUtcOffset(value).Ticks : 0;
        }

        internal static void EncodeDateTimeOffset(DateTimeOffset value, long* words)
        {
            if (words == null) throw new ArgumentNullException(nameof(words));
            words[0] = value.Ticks;
            words[1] = value.Offset.Ticks;
        }

        internal static long EncodeTimeSpan(TimeSpan value) => value.Ticks;

        /// <summary>A lent datetime: a DateTime (unspecified kind) when naive, a DateTimeOffset when aware.</summary>
        internal static bool ReadDateTime(IntPtr obj, out object value)
        {
            PyTables.Require(PyTables.ReadVersDateTime, "read datetime");
            long* words = stackalloc long[2];
            return Versatile(PyTables.ReadVersDateTime(obj, words), words, out value);
        }

        /// <summary>A lent date: its midnight, unspecified kind.</summary>
        internal static bool ReadDate(IntPtr obj, out DateTime value)
        {
            PyTables.Require(PyTables.ReadVersDate, "read date");
            long ticks = 0;
            value = default;
            if (PyTables.ReadVersDate(obj, &ticks) == ReadFailed) return false;
            value = DecodeDateTime(ticks);
            return true;
        }

        /// <summary>A lent time: its time of day on 0001-01-01, with its offset when aware.</summary>
        internal static bool ReadTime(IntPtr obj, out object value)
        {
            PyTables.Require(PyTables.ReadVersTime, "read time");
            long* words = stackalloc long[2];
            return Versatile(PyTables.ReadVersTime(obj, words), words, out value);
        }

        internal static bool ReadTimeSpan(IntPtr obj, out TimeSpan value)
        {
            PyTables.Require(PyTables.ReadTimeDelta, "read timedelta");
            long ticks = 0;
            value = default;
            if (PyTables.ReadTimeDelta(obj, &ticks) == ReadFailed) return false;
            value = DecodeTimeSpan(ticks);
            return true;
        }

        /// <summary>A new Python datetime (aware for the UTC and local kinds), or 0.</summary>
        internal static IntPtr NewDateTime(DateTime value)
        {
            PyTables.Require(PyTables.WriteDateTime, "write datetime");
            long* words = stackalloc long[2];
            EncodeDateTime(value, words);
            return PyTables.WriteDateTime(words);
        }

        /// <summary>A new aware Python datetime, or 0.</summary>
        internal static IntPtr NewDateTimeOffset(DateTimeOffset value)
        {
            PyTables.Require(PyTables.WriteDateTimeOffset, "write datetimeoffset");
            long* words = stackalloc long[2];
            EncodeDateTimeOffset(value, words);
            return PyTables.WriteDateTimeOffset(words);
        }

        /// <summary>A new Python timedelta (whole microseconds, truncated toward zero), or 0.</summary>
        internal static IntPtr NewTimeDelta(TimeSpan value)
        {
            PyTables.Require(PyTables.WriteTimeDelta, "write timedelta");
            return PyTables.WriteTimeDelta(EncodeTimeSpan(value));
        }

        /// <summary>A new Python timezone of the offset, named unless the name is null; or 0.</summary>
        internal static IntPtr NewTimeZone(string name, TimeSpan offset)
        {
            PyTables.Require(PyTables.WriteTimeZone, "write timezone");
            if (name == null) return PyTables.WriteTimeZone(null, -1, offset.Ticks);
            fixed (char* units = name) return PyTables.WriteTimeZone(units, name.Length, offset.Ticks);
        }

        private static bool Versatile(int read, long* words, out object value)
        {
            switch (read)
            {
                case ReadNaive:
                    value = DecodeDateTime(words[0]);
                    return true;
                case ReadAware:
                    value = DecodeDateTimeOffset(words[0], words[1]);
                    return true;
                case ReadFailed:
                    value = null;
                    return false;
                default:
                    throw new InvalidOperationException($"Unexpected result {read} of a date and time read.");
            }
        }
    }
}
