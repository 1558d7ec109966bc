using System;

namespace Zelkor.Zeduva.MathText
{
    /// <summary>An operator symbol applied to a base, with a lower limit (the subscript) and an
    /// upper limit (the superscript) where it was made with them. The display settings keep what
    /// was set.</summary>
    public partial class MathNaryOperator
    {
        public MathNaryOperator(char operatorSymbol, IMathElement baseArgument, IMathElement lowerLimit, IMathElement upperLimit)
        {
            Operator = operatorSymbol;
            Base = Made(baseArgument, this);
            Subscript = Made(lowerLimit, this);
            Superscript = Made(upperLimit, this);
        }

        public MathNaryOperator(char operatorSymbol, IMathElement baseArgument, IMathElement lowerLimit)
            : this(operatorSymbol, baseArgument, lowerLimit, null) { }

        public MathNaryOperator(char operatorSymbol, IMathElement baseArgument) : this(operatorSymbol, baseArgument, null, null) { }

        public IMathElement Base { get; }

        public IMathElement Subscript { get; }

        public IMathElement Superscript { get; }

        public new IMathElement[] GetChildren() => MathParts.Present(Base, Subscript, Superscript);
    }

    public partial class MathNaryOperatorFactory
    {
        public IMathNaryOperator CreateMathNaryOperator(char operatorSymbol, IMathElement baseArgument, IMathElement lowerLimit,
            IMathElement upperLimit) => new MathNaryOperator(operatorSymbol, baseArgument, lowerLimit, upperLimit);

        public IMathNaryOperator CreateMathNaryOperator(char operatorSymbol, IMathElement baseArgument, IMathElement lowerLimit) =>
            new MathNaryOperator(operatorSymbol, baseArgument, lowerLimit);

        public IMathNaryOperator CreateMathNaryOperator(char operatorSymbol, IMathElement baseArgument) =>
            new MathNaryOperator(operatorSymbol, baseArgument);
    }

    /// <summary>The element operations that make an n-ary operator or an integral over this
    /// element.</summary>
    public partial class MathElementBase
    {
        public IMathNaryOperator Nary(MathNaryOperatorTypes type, IMathElement lowerLimit, IMathElement upperLimit) =>
            new MathNaryOperator(OperatorSymbol(type), this, lowerLimit, upperLimit);

        public IMathNaryOperator Nary(MathNaryOperatorTypes type, string lowerLimit, string upperLimit) =>
            Nary(type, MathParts.Text(lowerLimit), MathParts.Text(upperLimit));

        public IMathNaryOperator Integral(MathIntegralTypes integralType, IMathElement lowerLimit, IMathElement upperLimit,
            MathLimitLocations limitLocations)
        {
            var integral = new MathNaryOperator(IntegralSymbol(integralType), this, lowerLimit, upperLimit);
            integral.LimitLocation = limitLocations;
            return integral;
        }

        public IMathNaryOperator Integral(MathIntegralTypes integralType, IMathElement lowerLimit, IMathElement upperLimit) =>
            new MathNaryOperator(IntegralSymbol(integralType), this, lowerLimit, upperLimit);

        public IMathNaryOperator Integral(MathIntegralTypes integralType) => new MathNaryOperator(IntegralSymbol(integralType), this);

        public IMathNaryOperator Integral(MathIntegralTypes integralType, string lowerLimit, string upperLimit,
            MathLimitLocations limitLocations) =>
            Integral(integralType, MathParts.Text(lowerLimit), MathParts.Text(upperLimit), limitLocations);

        public IMathNaryOperator Integral(MathIntegralTypes integralType, string lowerLimit, string upperLimit) =>
            Integral(integralType, MathParts.Text(lowerLimit), MathParts.Text(upperLimit));

        private static char OperatorSymbol(MathNaryOperatorTypes type) => type switch
        {
            MathNaryOperatorTypes.SUMMATION => '\u2211',
            MathNaryOperatorTypes.PRODUCT => '\u220F',
            MathNaryOperatorTypes.CO_PRODUCT => '\u2210',
            MathNaryOperatorTypes.INTERSECTION => '\u22C2',
            MathNaryOperatorTypes.UNION => '\u22C3',
            MathNaryOperatorTypes.LOGICAL_AND => '\u22C0',
            MathNaryOperatorTypes.LOGICAL_OR => '\u22C1',
            _ => throw new ArgumentOutOfRangeException(nameof(type), type, "no such operator"),
        };

        private static char IntegralSymbol(MathIntegralTypes integralType) => integralType switch
        {
            MathIntegralTypes.SIMPLE => '\u222B',
            MathIntegralTypes.DOUBLE => '\u222C',
            MathIntegralTypes.TRIPLE => '\u222D',
            MathIntegralTypes.CONTOUR => '\u222E',
            MathIntegralTypes.SURFACE => '\u222F',
            MathIntegralTypes.VOLUME => '\u2230',
            _ => throw new ArgumentOutOfRangeException(nameof(integralType), integralType, "no such integral"),
        };
    }
}
