using System;

namespace Zelkor.Zeduva.MathText
{
    /// <summary>A numerator over a denominator, both required, drawn with a bar unless another
    /// layout is given; its children are the numerator and the denominator.</summary>
    public partial class MathFraction
    {
        public MathFraction(IMathElement numerator, IMathElement denominator) : this(numerator, denominator, MathFractionTypes.BAR) { }

        public MathFraction(IMathElement numerator, IMathElement denominator, MathFractionTypes fraction_type)
        {
            Numerator = Made(numerator ?? throw new ArgumentNullException(nameof(numerator)), this);
            Denominator = Made(denominator ?? throw new ArgumentNullException(nameof(denominator)), this);
            FractionType = fraction_type;
        }

        public IMathElement Numerator { get; }

        public IMathElement Denominator { get; }

        public new IMathElement[] GetChildren() => new[] { Numerator, Denominator };
    }

    public partial class MathFractionFactory
    {
        public IMathFraction CreateMathFraction(IMathElement numerator, IMathElement denominator, MathFractionTypes fraction_type) =>
            new MathFraction(numerator, denominator, fraction_type);

        public IMathFraction CreateMathFraction(IMathElement numerator, IMathElement denominator) =>
            new MathFraction(numerator, denominator);
    }

    /// <summary>A base under a root sign. The base is required; without a degree the radical is a
    /// square root. Its children are the base and, where there is one, the degree.</summary>
    public partial class MathRadical
    {
        public MathRadical(IMathElement base_argument, IMathElement degree_argument)
        {
            Base = Made(base_argument ?? throw new ArgumentNullException(nameof(base_argument)), this);
            Degree = Made(degree_argument, this);
        }

        public IMathElement Base { get; }

        public IMathElement Degree { get; }

        public new IMathElement[] GetChildren() => Degree == null ? new[] { Base } : new[] { Base, Degree };
    }

    public partial class MathRadicalFactory
    {
        public IMathRadical CreateMathRadical(IMathElement base_argument, IMathElement degree_argument) =>
            new MathRadical(base_argument, degree_argument);
    }

    /// <summary>Dividing an element makes it the numerator of a new fraction; taking its radical
    /// makes it the base of a new radical. Text arguments become mathematical text.</summary>
    public partial class MathElementBase
    {
        public IMathFraction Divide(IMathElement denominator) => new MathFraction(this, denominator);

        public IMathFraction Divide(string denominator) => new MathFraction(this, new MathematicalText(denominator));

        public IMathFraction Divide(IMathElement denominator, MathFractionTypes fraction_type) =>
            new MathFraction(this, denominator, fraction_type);

        public IMathFraction Divide(string denominator, MathFractionTypes fraction_type) =>
            new MathFraction(this, new MathematicalText(denominator), fraction_type);

        public IMathRadical Radical(IMathElement degree) => new MathRadical(this, degree);

        public IMathRadical Radical(string degree) => new MathRadical(this, new MathematicalText(degree));
    }
}
