using System;
using System.Globalization;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test entries: decimals and Guids read through the read callbacks and shown in .NET's own
    /// text form, and .NET values parsed from text and written back through the write callbacks.
    /// Each returns a new Python object, or 0 with the Python error pending.
    /// </summary>
    public static unsafe class DecimalGuidProbe
    {
        /// <summary>A lent Decimal or DecimalTuple as the text of the .NET decimal it reads as.</summary>
        public static IntPtr DecimalText(IntPtr obj)
        {
            try
            {
                return DecimalGuidCodec.TryReadDecimal(obj, out decimal value) ? DecimalString(value) : IntPtr.Zero;
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>As <see cref="DecimalText"/> through the DecimalTuple read callback.</summary>
        public static IntPtr DecimalTupleText(IntPtr obj)
        {
            try
            {
                return DecimalGuidCodec.TryReadDecimalTuple(obj, out decimal value) ? DecimalString(value) : IntPtr.Zero;
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>A lent UUID as the text of the .NET Guid it reads as.</summary>
        public static IntPtr GuidText(IntPtr obj)
        {
            try
            {
                Guid value = DecimalGuidCodec.ReadGuid(obj);
                return Callbacks.NewStr(value.ToString());
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>The Python Decimal of the .NET decimal parsed (invariant culture) from a str.</summary>
        public static IntPtr WriteDecimal(IntPtr text)
        {
            try
            {
                decimal value = decimal.Parse(ReadText(text), NumberStyles.Float, CultureInfo.InvariantCulture);
                return DecimalGuidCodec.NewDecimal(value);
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>The Python UUID of the .NET Guid parsed from a str.</summary>
        public static IntPtr WriteGuid(IntPtr text)
        {
            try
            {
                return DecimalGuidCodec.NewUuid(Guid.Parse(ReadText(text)));
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        private static IntPtr DecimalString(decimal value) =>
            Callbacks.NewStr(value.ToString(CultureInfo.InvariantCulture));

        private static string ReadText(IntPtr str)
        {
            PyTables.Require(PyTables.ReadString, "ReadString");
            PyStringArg lent = default;
            if (PyTables.ReadString(str, &lent) == 0)
                throw new ArgumentException("The argument is not a str.", nameof(str));
            return lent.Read();
        }
    }
}
