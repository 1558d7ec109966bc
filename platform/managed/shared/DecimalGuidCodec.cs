using System;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// Decimals and Guids as they cross to and from the native module. A decimal is four 32-bit
    /// words (mantissa low, middle, high; flags with the scale in bits 16 to 23 and the sign in
    /// bit 31), a Guid its 16 bytes in memory order (a Python UUID's bytes_le).
    /// </summary>
    internal static unsafe class DecimalGuidCodec
    {
        internal const int DecimalWords = 4;
        internal const int GuidBytes = 16;

        private const uint SignBit = 0x80000000u;
        private const int ScaleShift = 16;
        private const uint ScaleMask = 0x00FF0000u;
        private const int MaxScale = 28;

        /// <summary>The decimal four words hold; flags with other bits or a scale above 28 are refused.</summary>
        internal static decimal DecodeDecimal(uint* words)
        {
            if (words == null) throw new ArgumentNullException(nameof(words));
            uint flags = words[3];
            int scale = (int)((flags & ScaleMask) >> ScaleShift);
            if ((flags & ~(ScaleMask | SignBit)) != 0 || scale > MaxScale)
                throw new ArgumentException($"Invalid decimal flags 0x{flags:X8}.", nameof(words));
            return new decimal(unchecked((int)words[0]), unchecked((int)words[1]), unchecked((int)words[2]),
                               (flags & SignBit) != 0, (byte)scale);
        }

        /// <summary>Writes the decimal's four words.</summary>
        internal static void EncodeDecimal(decimal value, uint* words)
        {
            if (words == null) throw new ArgumentNullException(nameof(words));
            decimal.GetBits(value, new Span<int>(words, DecimalWords));
        }

        /// <summary>The Guid whose in-memory bytes these are.</summary>
        internal static Guid DecodeGuid(byte* bytes)
        {
            if (bytes == null) throw new ArgumentNullException(nameof(bytes));
            return new Guid(new ReadOnlySpan<byte>(bytes, GuidBytes));
        }

        /// <summary>Writes the Guid's 16 bytes in memory order.</summary>
        internal static void EncodeGuid(Guid value, byte* bytes)
        {
            if (bytes == null) throw new ArgumentNullException(nameof(bytes));
            if (!value.TryWriteBytes(new Span<byte>(bytes, GuidBytes)))
                throw new InvalidOperationException("The Guid's bytes could not be written.");
        }

        /// <summary>
        /// Reads a lent Decimal (or DecimalTuple) through the read callback. False when the
        /// callback refused it; the Python error is then pending.
        /// </summary>
        internal static bool TryReadDecimal(IntPtr obj, out decimal value)
        {
            PyTables.Require(PyTables.ReadDecimal, "ReadDecimal");
            return Read(PyTables.ReadDecimal, obj, out value);
        }

        /// <summary>As <see cref="TryReadDecimal"/> for an object known to be a DecimalTuple.</summary>
        internal static bool TryReadDecimalTuple(IntPtr obj, out decimal value)
        {
            PyTables.Require(PyTables.ReadDecimalTuple, "ReadDecimalTuple");
            return Read(PyTables.ReadDecimalTuple, obj, out value);
        }

        /// <summary>
        /// Reads a lent UUID through the read callback. The callback has no failure result: when
        /// the object gives no 16 bytes, the Guid is empty and the Python error is pending.
        /// </summary>
        internal static Guid ReadGuid(IntPtr obj)
        {
            PyTables.Require(PyTables.ReadGuid, "ReadGuid");
            byte* bytes = stackalloc byte[GuidBytes];
            PyTables.ReadGuid(obj, bytes);
            return DecodeGuid(bytes);
        }

        /// <summary>A new Python Decimal, or 0 with the Python error pending.</summary>
        internal static IntPtr NewDecimal(decimal value)
        {
            PyTables.Require(PyTables.WriteDecimal, "WriteDecimal");
            uint* words = stackalloc uint[DecimalWords];
            EncodeDecimal(value, words);
            return PyTables.WriteDecimal(words);
        }

        /// <summary>A new Python UUID, or 0 with the Python error pending.</summary>
        internal static IntPtr NewUuid(Guid value)
        {
            PyTables.Require(PyTables.WriteGuid, "WriteGuid");
            byte* bytes = stackalloc byte[GuidBytes];
            EncodeGuid(value, bytes);
            return PyTables.WriteGuid(bytes);
        }

        private static bool Read(delegate* unmanaged<IntPtr, uint*, int> read, IntPtr obj, out decimal value)
        {
            uint* words = stackalloc uint[DecimalWords];
            value = default;
            if (read(obj, words) == 0) return false;
            value = DecodeDecimal(words);
            return true;
        }
    }
}
